// One round of the Baccarat history: its time, and a mark in the column of each bet that won.
import QtQuick
import app.ui.controls

Item {
    id: root

    // Twelve texts, in the order of the bet kinds.
    property var marks: []
    property int timeWidth: 64

    height: 30
    width: parent ? parent.width : 0

    Label {
        id: time

        centered: true
        color: Theme.textMuted
        height: root.height
        size: Theme.fontSmall
        width: root.timeWidth
    }
    Repeater {
        model: 12

        Label {
            bold: true
            centered: true
            color: Theme.gold
            height: root.height
            text: root.marks[index] ?? ""
            width: (root.width - root.timeWidth) / 12
            x: root.timeWidth + index * width
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
