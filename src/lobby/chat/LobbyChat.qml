import QtQuick
import engine
import app.ui.controls

Item {
    anchors.fill: parent

    Panel {
        id: content
        anchors.fill: parent
        anchors.bottomMargin: 6

        Picture {
            height: 52
            source: "menu/chat"
            width: 52
            x: 18
            y: 12
        }
        Heading {
            height: 52
            horizontalAlignment: Text.AlignLeft
            size: 28
            text: qsTrId("LobbyChatTitle")
            width: 200
            x: 76
            y: 14
        }
        TextField {
            id: chatInputEmoji
            placeholderText: qsTrId("LobbyChatHint")
            width: 444
            x: 280
            y: 15
        }
        Button {
            id: btnSend
            height: 52
            iconName: "send"
            size: Theme.fontSmall + 1
            text: qsTrId("LobbySend")
            variant: "green"
            width: 124
            x: 732
            y: 14
        }
        Well {
            height: 386
            width: 840
            x: 16
            y: 72
            ScrollList {
                id: scrollChat
                anchors.fill: parent
                anchors.margins: 8
                anchors.rightMargin: 2
                spacing: 4
            }
            Label {
                id: conInfo
                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                centered: true
                color: Theme.goldLight
                lineHeight: 1.2
                size: Theme.fontLarge
                wrap: true
            }
        }
        Icon {
            color: Theme.emerald
            name: "friends"
            x: 880
            y: 28
        }
        Label {
            bold: true
            fit: true
            height: 52
            text: qsTrId("LobbyPresent")
            width: 180
            x: 914
            y: 14
        }
        Well {
            height: 386
            width: 232
            x: 868
            y: 72
            ScrollList {
                id: scrollUser
                anchors.fill: parent
                anchors.margins: 8
                anchors.rightMargin: 2
                spacing: 4
            }
        }
    }
}
