import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.Default
    sortingOrder: sheet.visible ? 420 : 400

    TapArea {
        id: buttonModal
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
        id: posChatOpen
        height: panelChat.height
        // Above the own hand and the bet buttons, so that a turn is not missed while typing.
        y: Theme.stageHeight - height - 130
    }
    Item {
        id: posChatHide
        height: panelChat.height
        y: Theme.stageHeight
    }
    Item {
        id: panelChat
        height: 440
        width: 800
        x: 8
        y: posChatHide.y

        IconButton {
            id: toggleChat
            checkable: true
            iconName: "chat"
            variant: checked ? "gold" : "violet"
            x: 2
            y: -62
            Rectangle {
                border.color: Theme.gold
                color: Theme.indigo
                height: 20
                radius: 10
                width: 20
                x: 36
                y: 34
                Icon {
                    id: arrowChat
                    anchors.centerIn: parent
                    color: Theme.goldLight
                    name: "chevron_left"
                    size: 14
                }
            }
            Badge {
                id: badger
                x: 32
                y: -8
            }
        }
        Panel {
            id: sheet
            anchors.fill: parent
            visible: false

            InputBlocker {
            }
            TextField {
                id: chatInputEmoji
                placeholderText: qsTrId("SocialChatHint")
                width: 446
                x: 16
                y: 16
            }
            Button {
                id: buttonSend
                height: 52
                iconName: "send"
                size: Theme.fontSmall + 1
                text: qsTrId("SocialSend")
                variant: "green"
                width: 124
                x: 468
                y: 15
            }
            TapArea {
                id: toggleMute
                checkable: true
                height: 48
                width: 182
                x: 602
                y: 16
                Pill {
                    anchors.fill: parent
                    color: toggleMute.checked ? Theme.text : Theme.night
                    lit: toggleMute.hovered
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon {
                        id: muteIcon
                        color: toggleMute.checked ? "red" : "white"
                        name: "mute"
                        size: 22
                    }
                    Label {
                        bold: true
                        color: muteIcon.color
                        height: 22
                        size: Theme.fontSmall + 1
                        text: qsTrId(toggleMute.checked ? "SocialUnmute" : "SocialMute")
                    }
                }
            }
            Well {
                height: 350
                width: 576
                x: 16
                y: 74

                AdminChat {
                    id: adminChat
                    width: parent.width - 16
                    x: 8
                    y: 8
                }
                ScrollList {
                    id: scrollChat
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.rightMargin: 2
                    anchors.topMargin: adminChat.visible ? adminChat.height + 14 : 8
                    spacing: 4
                }
                Label {
                    anchors.fill: scrollChat
                    centered: true
                    color: Theme.textFaint
                    text: qsTrId("SocialChatEmpty")
                    visible: !muteInfo.visible && scrollChat.contentHeight === 0
                }
                Label {
                    id: muteInfo
                    anchors.fill: scrollChat
                    anchors.margins: Theme.gapLarge
                    centered: true
                    color: Theme.goldLight
                    text: qsTrId("SocialMutedInfo")
                    wrap: true
                    lineHeight: 1.12
                }
            }
            Well {
                height: 350
                width: 182
                x: 602
                y: 74

                Icon {
                    color: Theme.emerald
                    name: "friends"
                    size: 20
                    x: 14
                    y: 12
                }
                Label {
                    bold: true
                    fit: true
                    height: 44
                    size: Theme.fontSmall
                    text: qsTrId("SocialPresent")
                    width: 130
                    x: 42
                }
                ScrollList {
                    id: scrollUser
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.rightMargin: 2
                    anchors.topMargin: 44
                    spacing: 2
                }
            }
        }
    }
}
