// One round of the Baccarat history: its time, and a mark in the column of each bet that won.
import QtQuick
import app.ui.controls

Item {
    id: root

    // Twelve texts, in the order of the bet kinds.
    property var marks: []
    property int timeWidth: 64
    readonly property int pitch: (width - timeWidth) / 12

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

        Rectangle {
            color: root.marks[index] ? Theme.gold : index % 2 ? "#14ffffff" : "#22ffffff"
            height: root.height - 2
            radius: 4
            width: root.pitch - 2
            x: root.timeWidth + index * root.pitch
            y: 1
        }
    }
    // Texts only where a mark is: a table keeps two hundred rows, and most of their columns are empty.
    Repeater {
        model: root.marks.reduce((marked, mark, index) => mark ? marked.concat(index) : marked, [])

        Label {
            bold: true
            centered: true
            color: Theme.textOnGold
            height: root.height
            text: root.marks[modelData]
            width: root.pitch - 2
            x: root.timeWidth + modelData * root.pitch
        }
    }
}
