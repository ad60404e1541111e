// The result of an opened pair: its class, its value for the plain ones, and whether the choice was right.
import QtQuick
import engine
import app.ui.controls

Node {
    Canvas {
        id: openBase

        height: 64
        sortingLayer: Layer.UI
        sortingOrder: 10
        width: 260

        Pill {
            anchors.fill: parent
        }
        Heading {
            id: specialText

            height: 44
            size: 34
            width: valueText.visible ? 150 : 230
            x: 14
            y: 10
        }
        Label {
            id: valueText

            bold: true
            centered: true
            color: Theme.goldLight
            size: Theme.fontTitle
            width: 60
            x: 150
            y: 14
        }
        Particles {
            id: explode
            anchors.centerIn: parent

            burst: 40
            gravity: 200
            lifetime: 1.2
            size: 14
            sources: ["effects/star"]
            speed: 300
            spin: 360
            spread: 360
            tints: ["#f5c451", "#43e09a", "#ffe9a3"]
            visible: false
        }
        Particles {
            id: flames
            anchors.centerIn: parent

            gravity: -120
            lifetime: 0.9
            rate: 30
            size: 24
            sources: ["effects/flame"]
            speed: 60
            spread: 60
            tints: ["#ffa63d", "#ff5d73"]
            anchors.verticalCenterOffset: -30
            visible: false
        }
    }
    Canvas {
        id: sign

        height: 56
        sortingLayer: Layer.UI
        sortingOrder: 11
        width: 56
        x: 1.25

        Picture {
            id: signPicture

            anchors.fill: parent
        }
    }
}
