// A sunken surface for lists, fields and figures; `lit` rims it with gold.
import QtQuick
import engine

Picture {
    property bool lit: false

    border: 14
    source: lit ? "ui/well_lit" : "ui/well"
}
