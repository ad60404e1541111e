import QtQuick
import engine
import app.ui.controls

PopupFrame {
    id: root

    property color accent
    property string currency: "chip"
    property bool warning: false

    closable: false
    windowHeight: 454 + (notices.height > 0 ? notices.height + notices.spacing : 0)
    windowWidth: 680

    Rectangle {
        id: band
        border.color: Qt.alpha(root.accent, 0.7)
        color: Qt.alpha(root.accent, 0.28)
        height: 38
        radius: 19
        width: parent.width
        y: 4

        Label {
            id: roomTitle
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            bold: true
            centered: true
            fit: true
            size: Theme.fontSmall + 1
        }
    }
    // The lines that say why the amounts are what they are, one under another.
    Column {
        id: notices
        spacing: 8
        width: parent.width
        y: 50

        Row {
            id: infoText0
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Picture {
                height: 28
                source: "currency/vip"
                width: 28
            }
            Label {
                color: Theme.goldLight
                height: 28
                size: Theme.fontSmall
                text: qsTrId("BuyVipOnly")
            }
        }
        Label {
            id: roundNotice
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldLight
            height: 28
            size: Theme.fontSmall
            text: qsTrId("BuyBetweenRounds")
            visible: false
        }
        Label {
            id: cashOutNotice
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldLight
            height: 28
            size: Theme.fontSmall
            text: qsTrId("BuyCashOutFifths")
            visible: false
        }
    }
    Item {
        id: contentBuy
        anchors.bottom: parent.bottom
        height: 316
        width: parent.width

        Well {
            height: 92
            lit: true
            width: parent.width

            Picture {
                anchors.fill: parent
                anchors.margins: 4
                keepAspect: false
                source: "effects/glow"
                tint: Qt.alpha(root.accent, 0.55)
            }
            Amount {
                id: chipInput
                anchors.fill: parent
                anchors.margins: 16
                centered: true
                currency: root.currency
                size: 42
            }
        }
        Label {
            id: chipValue
            bold: root.warning
            centered: true
            color: root.warning ? Theme.ruby : Theme.textMuted
            fit: true
            height: 36
            width: parent.width
            y: 98
        }
        Repeater {
            model: slider.to + 1

            Rectangle {
                required property int index
                color: index <= slider.value ? Theme.gold : Theme.textFaint
                height: 7
                radius: 1
                width: 2
                x: Math.round(slider.x + 21 + (slider.width - 44) * index / slider.to)
                y: slider.y + 38
            }
        }
        Slider {
            id: slider
            width: parent.width - 2 * x
            x: 12
            y: 142
        }
        Row {
            spacing: 8
            x: 18
            y: 194

            Label {
                color: Theme.textFaint
                height: 28
                size: Theme.fontTiny
                text: "MIN"
            }
            Label {
                id: minValueText
                bold: true
                color: Theme.goldLight
                height: 28
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 18
            spacing: 8
            y: 194

            Label {
                color: Theme.textFaint
                height: 28
                size: Theme.fontTiny
                text: "MAX"
            }
            Label {
                id: maxValueText
                bold: true
                color: Theme.goldLight
                height: 28
            }
        }
        Spinner {
            id: progress
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44
            running: visible
            width: 44
            y: 198
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Button {
                id: buttonCancel
                height: 62
                text: qsTrId("Generic006")
                variant: "violet"
                width: 220
            }
            Button {
                id: buttonBuy
                height: 62
                variant: "green"
                width: 280
            }
        }
    }
}
