import QtQuick
import engine
import app.ui.controls
import app.ui.effects
import lobby.chat
import lobby.profile
import lobby.rooms

Canvas {
    sortingLayer: Layer.Background

    CityBackground {
        id: background
    }
    Item {
        height: 480
        width: 1116
        x: 82
        y: 106
        LobbyMenu {
            id: lobbyMenu
        }
        LobbyQiuQiu {
            id: lobbyQiuQiu
        }
        LobbyChat {
            id: lobbyChat
        }
    }
    IconButton {
        id: btnMenu
        iconName: "back"
        variant: "gold"
        visible: false
        width: 58
        x: 14
        y: 110
    }
    ProfileBar {
        id: profileBar
    }
    DockButton {
        id: btnChat
        picture: "menu/chat"
        text: qsTrId("LobbyChat")
        x: profileBar.freeSlot.x
        y: profileBar.freeSlot.y
        Badge {
            id: chatBadge
            visible: false
            x: 72
        }
    }
    // Marks the chat's place in the dock while the chat is up.
    DockButton {
        enabled: false
        lit: true
        picture: btnChat.picture
        text: btnChat.text
        visible: !btnChat.visible
        x: btnChat.x
        y: btnChat.y
    }
    FooterMessage {
        id: footer
        anchors.bottom: parent.bottom
    }
    Label {
        id: fpsText
        color: Theme.textFaint
        size: Theme.fontTiny
        x: 12
        y: 698
    }
}
