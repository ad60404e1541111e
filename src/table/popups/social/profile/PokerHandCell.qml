// A Hold'em hand, shown by an example, and how often it came up.
import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    property string cards
    property color tint: "white"
    property alias caption: caption.text
    property alias text: count.text

    height: 84
    width: 126

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: -9
        y: 3
        Repeater {
            model: root.cards.split(" ")
            Picture {
                height: 42
                source: "cards/" + modelData
                // Opaque, so that the cards do not show through each other.
                tint: Qt.tint(Theme.indigo, root.tint)
                width: 30
            }
        }
    }
    Label {
        id: caption
        centered: true
        color: Theme.textMuted
        height: 18
        size: Theme.fontTiny
        width: parent.width
        y: 46
    }
    Label {
        id: count
        bold: true
        centered: true
        color: Theme.goldLight
        height: 20
        size: Theme.fontSmall
        width: parent.width
        y: 63
    }
}
