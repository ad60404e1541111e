// The player's own balance and portrait, in the top right corner.
import QtQuick
import engine
import app.ui.controls

Canvas {
    id: root

    property bool premium: false

    height: 56
    width: 256
    x: 3.9375
    y: 2.53125

    TapArea {
        id: btnProfile

        anchors.fill: parent
        pressedScale: 0.98

        Pill {
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            lit: btnProfile.hovered
            width: parent.width - 16
        }
        Picture {
            id: chipImage

            anchors.verticalCenter: parent.verticalCenter
            height: 30
            source: root.premium ? "currency/gold" : "currency/chip"
            width: 30
            x: 6
        }
        Label {
            id: chipValue

            anchors.left: chipImage.right
            anchors.margins: 3
            anchors.right: userImage.left
            bold: true
            centered: true
            color: Theme.goldLight
            fit: true
            height: parent.height
        }
        Avatar {
            id: userImage

            anchors.right: parent.right
            width: 56
        }
    }
}
