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
    // Only the marks: a table keeps two hundred rows, and most of their columns are empty. The columns'
    // stripes lie behind the whole list.
    Repeater {
        model: root.marks.reduce((marked, mark, index) => mark ? marked.concat(index) : marked, [])

        Rectangle {
            color: Theme.gold
            height: root.height - 2
            radius: 4
            width: root.pitch - 2
            x: root.timeWidth + modelData * root.pitch
            y: 1

            Label {
                anchors.centerIn: parent
                bold: true
                color: Theme.textOnGold
                text: root.marks[modelData]
            }
        }
    }
}
