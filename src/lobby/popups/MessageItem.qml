import QtQuick
import engine
import app.ui.controls

RowBackground {
    id: root

    height: Math.max(96, lines.height + 28)
    lit: newText.visible
    width: parent ? parent.width : 0

    Picture {
        height: 68
        opacity: root.lit ? 1 : 0.55
        source: "menu/inbox"
        width: 68
        x: 14
        y: 14
    }
    Badge {
        id: newText
        text: qsTrId("LobbyNew")
        x: 8
        y: 8
    }
    Label {
        id: createdText
        anchors.right: lines.right
        color: Theme.textMuted
        height: 24
        horizontalAlignment: Text.AlignRight
        size: Theme.fontTiny + 1
        width: 200
        y: lines.y
    }
    Column {
        id: lines
        spacing: Theme.gapSmall
        width: parent.width - x - 20
        x: 98
        y: 14
        Label {
            id: senderText
            bold: true
            color: Theme.gold
            height: 24
            width: parent.width - 210
        }
        Label {
            id: messageText
            lineHeight: 1.1
            size: Theme.fontBody - 1
            width: parent.width
            wrap: true
        }
        RichLabel {
            id: linkText
            size: Theme.fontBody - 1
            width: parent.width
        }
    }
}
