// One seat's line in the table of special hands.
import QtQuick
import app.ui.controls

RowBackground {
    id: root

    property int sitNo
    property var specialCounts: []

    height: 48
    width: parent.width

    Label {
        bold: true
        centered: true
        color: Theme.gold
        height: parent.height
        text: "#" + root.sitNo
        width: 54
    }
    Repeater {
        model: root.specialCounts
        Label {
            bold: true
            centered: true
            height: root.height
            size: Theme.fontBody + 2
            text: modelData
            width: 92
            x: 54 + 92 * index
            Rectangle {
                color: Theme.line
                height: 32
                width: 1
                y: 8
            }
        }
    }
}
