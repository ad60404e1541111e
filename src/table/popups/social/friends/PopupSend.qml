import QtQuick
import engine
import app.ui.controls

PopupFrame {
    closable: false
    title.text: qsTrId("SocialAddFriend")
    windowHeight: 400
    windowWidth: 680

    Well {
        height: 212
        width: parent.width

        Avatar {
            id: mimage
            width: 132
            x: 44
            y: 22
        }
        Avatar {
            id: fimage
            width: 132
            x: parent.width - 176
            y: 22
        }
        Label {
            id: mnameText
            anchors.horizontalCenter: mimage.horizontalCenter
            bold: true
            centered: true
            fit: true
            height: 36
            size: Theme.fontLarge
            width: 200
            y: 162
        }
        Label {
            id: fnameText
            anchors.horizontalCenter: fimage.horizontalCenter
            bold: true
            centered: true
            fit: true
            height: 36
            size: Theme.fontLarge
            width: 200
            y: 162
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            y: 84
            Repeater {
                model: 5
                Icon {
                    color: Theme.gold
                    name: "chevron_right"
                    opacity: 0.15 + 0.12 * index
                    size: 28
                }
            }
        }
        Item {
            id: posEnd
            x: 438
            y: 98
        }
        Picture {
            id: envelope
            height: 54
            source: "signs/envelope"
            width: 72
            x: 150
            y: 71
        }
    }
    Label {
        id: infoText
        centered: true
        color: Theme.goldLight
        height: 48
        width: parent.width
        y: 212
    }
    Label {
        anchors.fill: infoText
        centered: true
        color: Theme.textMuted
        text: qsTrId("SocialSendHint")
        visible: !infoText.text
    }
    Button {
        id: buttonCancel
        anchors.bottom: parent.bottom
        text: qsTrId("Generic006")
        variant: "violet"
        width: 220
        x: parent.width / 2 - 226
    }
    Button {
        id: buttonSend
        anchors.bottom: parent.bottom
        iconName: "send"
        text: qsTrId("SocialSend")
        variant: "green"
        width: 220
        x: parent.width / 2 + 6
    }
}
