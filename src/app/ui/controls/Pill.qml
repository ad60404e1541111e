// A capsule of dark glass that keeps text readable over a table or a backdrop; `lit` rims it with gold.
import QtQuick
import app.ui.controls

Rectangle {
    property bool lit: false

    antialiasing: true
    border.color: lit ? Theme.gold : Theme.line
    color: "#c80d0b26"
    implicitHeight: 36
    radius: height / 2
}
