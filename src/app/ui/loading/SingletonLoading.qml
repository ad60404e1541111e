import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.Default

    InputBlocker {
    }
    Picture {
        anchors.fill: parent
        crop: true
        source: "menu/backdrop"
        tint: "#6f6a92"
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 250
        source: "brand/logo"
        width: 500
        y: 90
    }
    Item {
        id: loadingCircle

        width: parent.width
        y: 380

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Label {
            id: loadingText

            bold: true
            centered: true
            size: Theme.fontLarge
            width: parent.width
            y: 70
        }
    }
    Item {
        id: loadingPercent

        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        y: 430

        Label {
            id: progressText

            anchors.bottom: fillBar.top
            anchors.bottomMargin: Theme.gap
            width: 470
        }
        Label {
            id: fillText

            anchors.baseline: progressText.baseline
            anchors.right: parent.right
            bold: true
            color: Theme.gold
            size: Theme.fontLarge
        }
        ProgressBar {
            id: fillBar

            height: 26
            width: parent.width
        }
    }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 80
        width: 840
        y: 560

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            name: "bulb"
            size: 36
            x: 28
        }
        Label {
            id: tipsContent

            anchors.fill: parent
            anchors.leftMargin: 80
            anchors.rightMargin: 32
            wrap: true
        }
    }
    Label {
        id: appVersionText

        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        anchors.right: parent.right
        color: Theme.textMuted
        size: Theme.fontTiny
    }
}
