import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.UI
    sortingOrder: 400

    Pill {
        height: 48
        width: 340
        x: 200
        y: 8

        IconButton {
            id: toggleMute
            checkable: true
            color: checked ? "red" : "white"
            iconName: checked ? "mute" : "chat"
            iconSize: 22
            variant: "flat"
            width: 48
        }
        Label {
            id: usernameText
            bold: true
            color: Theme.gold
            height: 18
            size: Theme.fontTiny
            width: 250
            x: 48
            y: 4
        }
        Label {
            id: messageText
            height: 22
            maximumLineCount: 1
            size: Theme.fontSmall
            width: 250
            x: 48
            y: 21
        }
        Label {
            color: Theme.textFaint
            height: 48
            size: Theme.fontSmall
            text: qsTrId("SocialTicker")
            visible: !messageText.text && !muteInfo.visible
            width: 250
            x: 48
        }
        Label {
            id: muteInfo
            color: Theme.textMuted
            height: 48
            size: Theme.fontSmall
            text: qsTrId("SocialMuted")
            width: 250
            x: 48
        }
        IconButton {
            id: btnClose
            anchors.right: parent.right
            iconName: "close"
            iconSize: 16
            variant: "flat"
            width: 48
        }
    }
}
