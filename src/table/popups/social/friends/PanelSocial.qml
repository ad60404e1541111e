import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.Default
    sortingOrder: buttonBase.visible ? 420 : 400

    TapArea {
        id: buttonBase
        anchors.fill: parent
        pressedScale: 1
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Theme.dim
            opacity: 0.5
        }
    }
    Item {
        id: posSocialShow
        width: container.width
        x: Theme.stageWidth - width
    }
    Item {
        id: posSocialHide
        width: container.width
        x: Theme.stageWidth
    }
    Rectangle {
        id: container

        property bool inMenu: false

        height: Theme.stageHeight
        width: 500
        x: posSocialHide.x

        gradient: Gradient {
            GradientStop {
                color: container.inMenu ? "#117357" : "#6B7872"
                position: 0
            }
            GradientStop {
                color: container.inMenu ? "#103C2C" : "#184B39"
                position: 1
            }
        }

        InputBlocker {
        }
        Rectangle {
            color: "#50041510"
            height: 72
            width: parent.width
        }
        PanelFriend {
            id: panelFriend
            anchors.fill: parent
        }
        Rectangle {
            color: Theme.gold
            height: parent.height
            width: 3
        }
        Column {
            id: panelButton
            spacing: 5
            x: container.inMenu ? -67 : -57
            y: container.inMenu ? 280 : 73

            IconButton {
                id: toggleFriend
                checkable: true
                iconName: "friends"
                variant: checked ? "gold" : "violet"
                Badge {
                    id: badgerOnline
                    x: -10
                    y: -4
                }
            }
            IconButton {
                id: toggleRequest
                checkable: true
                iconName: "add_friend"
                variant: checked ? "gold" : "violet"
                Badge {
                    id: badgerRequest
                    x: -10
                    y: -4
                }
            }
            IconButton {
                id: buttonRoomInfo
                iconName: "info"
            }
        }
        IconButton {
            id: buttonWeb
            iconName: "book"
            x: panelButton.x
            y: 430
        }
        IconButton {
            id: buttonMiniGame
            iconName: "domino"
            variant: "green"
            x: panelButton.x
            y: 430
        }
    }
}
