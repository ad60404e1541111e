import QtQuick
import engine
import app.ui.controls

TapArea {
    height: 72
    pressedScale: 0.99
    width: parent ? parent.width : 0

    RowBackground {
        anchors.fill: parent

        Avatar {
            id: profileImage
            ring: profileVip.visible ? "gold" : "silver"
            width: 60
            x: 8
            y: 6
        }
        Picture {
            id: profileVip
            height: 30
            source: "currency/vip"
            width: 30
            x: 46
            y: 40
        }
        Label {
            id: profileName
            bold: true
            fit: true
            height: 28
            size: Theme.fontBody + 1
            width: 290
            x: 86
            y: 7
        }
        Amount {
            id: profileChips
            size: Theme.fontSmall + 1
            width: 290
            x: 86
            y: 38
        }
        Picture {
            id: profileLevelImage
            height: 52
            width: 52
            x: 390
            y: 10
        }
        Label {
            id: profileLevel
            color: Theme.textMuted
            fit: true
            height: 72
            size: Theme.fontSmall + 1
            width: 120
            x: 448
        }
        Column {
            id: rank
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 100

            Label {
                centered: true
                color: Theme.textFaint
                size: Theme.fontTiny
                text: qsTrId("Generic031")
                width: parent.width
            }
            Label {
                id: profileRank
                bold: true
                centered: true
                color: Theme.gold
                fit: true
                width: parent.width
            }
            Label {
                id: profileScore
                centered: true
                size: Theme.fontTiny
                visible: text !== ""
                width: parent.width
            }
        }
    }
}
