import QtQuick
import engine
import app.ui.controls

Rectangle {
    border.color: "#30ffffff"
    color: "#66041510"
    height: 80
    radius: Theme.radius
    width: parent ? parent.width : 0

    TapArea {
        id: btnProfile
        height: parent.height
        width: actions.x - Theme.gapSmall

        Avatar {
            id: friendImage
            ring: btnJoin.visible ? "gold" : "silver"
            width: 64
            x: 8
            y: 8
        }
        Label {
            id: labelName
            bold: true
            fit: true
            height: 26
            size: Theme.fontBody + 1
            width: parent.width - x
            x: 82
            y: labelOnline.text ? 5 : 13
        }
        Picture {
            id: friendRank
            height: 24
            width: 24
            x: 80
            y: labelName.y + 26
        }
        Label {
            id: labelLevel
            color: Theme.goldLight
            height: 24
            size: Theme.fontSmall
            width: parent.width - x
            x: 108
            y: friendRank.y
        }
        Label {
            id: labelOnline
            color: Theme.emerald
            height: 20
            size: Theme.fontTiny
            width: parent.width - x
            x: 82
            y: 55
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 10
        spacing: 8
        y: 16

        Pill {
            height: 30
            visible: labelStatus.text !== ""
            width: 96
            y: 9
            Label {
                id: labelStatus
                anchors.fill: parent
                bold: true
                centered: true
                color: Theme.textMuted
                size: Theme.fontTiny
            }
        }
        Button {
            id: btnJoin
            height: 48
            text: qsTrId("SocialJoin")
            width: 96
        }
        IconButton {
            id: btnApprove
            iconName: "check"
            variant: "green"
            width: 48
        }
        IconButton {
            id: btnReject
            iconName: "close"
            variant: "red"
            width: 48
        }
        IconButton {
            id: btnDelete
            iconName: "trash"
            iconSize: 24
            variant: "flat"
            width: 48
        }
    }
    TapArea {
        id: buttonLock
        anchors.fill: parent
        pressedScale: 1

        Rectangle {
            anchors.fill: parent
            color: "#90041510"
            radius: Theme.radius
        }
        Pill {
            anchors.right: parent.right
            anchors.rightMargin: 8
            color: Theme.indigo
            height: 52
            lit: true
            width: 160
            y: 14
            Icon {
                color: Theme.gold
                name: "lock"
                x: 16
                y: 14
            }
            Label {
                bold: true
                centered: true
                color: Theme.goldLight
                fit: true
                height: 52
                size: Theme.fontSmall
                text: qsTrId("SocialVipOnly")
                width: 104
                x: 44
            }
        }
    }
}
