import QtQuick
import engine
import app.ui.controls

Item {
    height: Theme.stageHeight
    width: Theme.stageWidth

    Item {
        id: posShow

        anchors.centerIn: parent
    }
    Item {
        id: posHide

        anchors.horizontalCenter: parent.horizontalCenter
        y: -modalWindow.height
    }
    Panel {
        id: modalWindow

        anchors.centerIn: parent
        height: 340
        width: 860

        Shadow {
        }
        InputBlocker {
        }
        Picture {
            anchors.centerIn: logo
            height: 330
            keepAspect: false
            source: "effects/rays"
            tint: "#c0ffc247"
            width: 440
        }
        Picture {
            id: logo

            anchors.verticalCenter: parent.verticalCenter
            height: 210
            source: "brand/logo"
            width: 420
            x: 16
        }
        Label {
            bold: true
            centered: true
            height: 170
            lineHeight: 1.15
            size: 27
            text: qsTrId("PromoText")
            width: buttonLink.width + 40
            wrap: true
            x: buttonLink.x - 20
            y: 40
        }
        Button {
            id: buttonLink

            height: 62
            iconName: "globe"
            text: qsTrId("PromoLink")
            width: 320
            x: 480
            y: 222
        }
        IconButton {
            id: buttonClose

            iconName: "close"
            variant: "red"
            x: parent.width - 38
            y: -14
        }
    }
}
