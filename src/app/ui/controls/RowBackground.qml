// The strip behind one row of a list; `lit` marks the player's own or the chosen row.
import QtQuick
import engine

Picture {
    property bool lit: false

    border: 12
    source: lit ? "ui/row_lit" : "ui/row"
}
