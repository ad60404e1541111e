// A raised surface inside a panel or popup; `lit` rims it with gold.
import QtQuick
import engine

Picture {
    property bool lit: false

    border: 16
    source: lit ? "ui/card_lit" : "ui/card"
}
