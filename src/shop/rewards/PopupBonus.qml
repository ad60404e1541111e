import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: qsTrId("BonusTitle")
    windowHeight: 632
    windowWidth: 1120

    Well {
        height: parent.height
        width: 270

        Picture {
            anchors.centerIn: calendar
            height: width
            source: "effects/rays"
            tint: "#70ffc247"
            width: 266
        }
        Picture {
            id: calendar

            anchors.horizontalCenter: parent.horizontalCenter
            height: width
            source: "menu/bonus"
            width: 200
            y: 44
        }
        Label {
            centered: true
            color: Theme.textMuted
            lineHeight: 1.15
            width: parent.width - 2 * x
            wrap: true
            x: 20
            y: 286
            text: qsTrId("BonusHint")
        }
        Label {
            id: infoText1

            bold: true
            centered: true
            fit: true
            width: parent.width - 2 * x
            x: 12
            y: 440
        }
        Pill {
            anchors.fill: countDown
            anchors.leftMargin: -10
            anchors.rightMargin: -10
            visible: countDown.visible
        }
        Label {
            id: countDown

            bold: true
            centered: true
            color: Theme.gold
            fit: true
            height: 54
            size: Theme.fontTitle
            width: parent.width - 2 * x
            x: 32
            y: 472
        }
    }
    ScrollGrid {
        id: grid

        anchors.right: parent.right
        anchors.rightMargin: -12
        columns: 3
        height: parent.height
        width: 786
    }
}
