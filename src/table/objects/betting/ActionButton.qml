// A turn button. A second line of its `text` is the amount under the word, smaller unless a panel says
// otherwise, so that every button's word has one size.
import QtQuick
import engine
import app.ui.controls

ButtonBase {
    id: root

    readonly property var lines: text.split("\n")
    // The word's size; a row of buttons gives all of them one.
    property int size: Theme.fontLarge
    property int amountSize: Theme.fontBody
    property bool amountBold: true

    implicitHeight: 64
    implicitWidth: 150

    Picture {
        anchors.fill: parent
        border: 18
        source: "ui/button_" + root.skin
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.down ? 0 : -3
        spacing: -3

        Label {
            bold: true
            centered: true
            color: root.color
            fit: true
            size: root.size
            text: root.lines[0]
            width: root.width - 14
        }
        Label {
            bold: root.amountBold
            centered: true
            color: root.color
            fit: true
            size: root.amountSize
            text: root.lines[1] ?? ""
            visible: text !== ""
            width: root.width - 14
        }
    }
}
