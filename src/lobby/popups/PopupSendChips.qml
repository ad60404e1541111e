import QtQuick
import engine
import app.ui.controls
import app.ui.loading

PopupFrame {
    component Step: Item {
        anchors.fill: parent
    }
    component Note: Label {
        centered: true
        color: Theme.textMuted
        lineHeight: 1.15
        wrap: true
    }
    component Forward: Button {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        variant: "green"
        width: 240
    }

    title.text: qsTrId("LobbySendChips")
    windowHeight: contentInfo.visible ? 520 : 470
    windowWidth: 840

    Step {
        id: contentInfo

        Item {
            height: parent.height
            width: 310
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 170
                source: "menu/send"
                width: 170
                y: 10
            }
            Note {
                height: 170
                text: qsTrId("LobbySendAbout")
                width: parent.width - 20
                x: 10
                y: 190
            }
            Forward {
                id: btnNext
                text: qsTrId("Confirm014")
            }
        }
        Well {
            anchors.fill: parent
            anchors.leftMargin: 326
            ScrollList {
                id: limits
                anchors.fill: parent
                anchors.margins: 9
                anchors.rightMargin: 0
                spacing: 3
            }
        }
    }
    Step {
        id: contentCheck

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.gold
            name: "add_friend"
            size: 84
            y: 16
        }
        Note {
            height: 80
            text: qsTrId("LobbySendWhom")
            width: 460
            x: 162
            y: 108
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            y: 206
            TextField {
                id: targetInput
                height: 54
                maximumLength: 64
                placeholderText: "User ID"
                size: Theme.fontLarge
                width: 400
            }
            Button {
                id: btnPaste
                iconName: "copy"
                text: qsTrId("LobbyPaste")
                variant: "violet"
                width: 160
            }
        }
        Forward {
            id: btnCheck
            iconName: "search"
            text: qsTrId("LobbyFind")
        }
    }
    Step {
        id: contentSend

        PlayerCard {
            id: targetCard
            x: 10
            y: 20
        }
        Item {
            height: 270
            width: 440
            x: 334
            y: 20
            Label {
                centered: true
                color: Theme.textMuted
                height: 32
                text: qsTrId("LobbySendAmount")
                width: parent.width
            }
            Well {
                height: 72
                width: parent.width
                y: 38
                Amount {
                    id: inputValue
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    centered: true
                    size: Theme.fontTitle + 2
                }
            }
            Slider {
                id: slider
                width: parent.width
                y: 130
            }
            Label {
                id: minValueText
                bold: true
                x: 8
                y: 176
            }
            Label {
                id: maxValueText
                anchors.right: parent.right
                anchors.rightMargin: 8
                bold: true
                y: 176
            }
            Label {
                id: textCurrentChips
                property bool warns
                centered: true
                color: warns ? Theme.ruby : Theme.textMuted
                fit: true
                height: 40
                width: parent.width
                y: 222
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Button {
                id: btnBack
                iconName: "arrow_left"
                text: qsTrId("LobbyBack")
                variant: "violet"
                width: 200
            }
            Button {
                id: btnSend
                iconName: "send"
                text: qsTrId("LobbySend")
                variant: "green"
                width: 240
            }
        }
    }
    Step {
        id: contentResult

        PlayerCard {
            id: sourceCard
            x: 10
            y: 20
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 140
            source: "menu/send"
            width: 140
            y: 80
        }
        PlayerCard {
            id: receiverCard
            anchors.right: parent.right
            anchors.rightMargin: 10
            lit: true
            y: 20
        }
        Forward {
            id: btnFinish
            iconName: "check"
            text: qsTrId("Confirm017")
        }
    }
    LoadingProgress {
        id: progressCircle
    }
}
