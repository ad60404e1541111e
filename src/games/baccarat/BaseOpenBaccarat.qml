// The result display over the middle of the table.
import QtQuick
import engine
import app.ui.controls

Node {
    Canvas {
        height: 290
        sortingLayer: Layer.Sprite
        width: 880

        Particles {
            id: fireEffect

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            direction: 90
            endScale: 0.2
            height: 40
            lifetime: 1.1
            rate: 40
            size: 46
            sources: ["effects/flame"]
            speed: 140
            spread: 30
            width: 420
            visible: false
        }
        Particles {
            id: fountain

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            burst: 80
            direction: 90
            gravity: 420
            height: 10
            lifetime: 2.2
            size: 18
            sources: ["effects/confetti"]
            speed: 520
            spin: 420
            spread: 60
            tints: ["#ffd24a", "#ff5d73", "#43e09a", "#62b8ff", "#c58bff"]
            visible: false
            width: 60
        }
        Rectangle {
            anchors.fill: parent
            border.color: "#c8f5c451"
            border.width: 3
            color: "#e8140c26"
            radius: 24
        }
        Label {
            id: textJackpot

            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            color: Theme.goldLight
            size: Theme.fontLarge
            text: "JACKPOT"
            visible: false
            y: 58
        }
        Label {
            id: textSpecial

            anchors.centerIn: parent
            bold: true
            centered: true
            color: "white"
            size: 44
            wrap: true
            width: 400
        }
        Picture {
            id: lightSpark

            height: 90
            source: "effects/sparkle"
            tint: "#fff4c0"
            visible: false
            width: 90
            x: parent.width / 2 - 45
            y: parent.height / 2 - 45
        }
        Item {
            height: 90
            width: 180
            x: 440 - 275 - 90
            y: 175

            Particles {
                id: playerExplode

                anchors.fill: parent
                burst: 40
                endScale: 0.1
                lifetime: 1
                size: 26
                sources: ["effects/sparkle", "effects/star"]
                speed: 220
                spread: 360
                tints: ["#ffe9a3", "#ffffff", "#62b8ff"]
                visible: false
            }
            Particles {
                id: playerConfeti

                anchors.fill: parent
                burst: 40
                gravity: 300
                lifetime: 1.6
                size: 16
                sources: ["effects/confetti"]
                speed: 260
                spread: 360
                tints: ["#ffd24a", "#62b8ff", "#43e09a"]
                visible: false
            }
            Label {
                id: playerSpecial

                anchors.centerIn: parent
                bold: true
                color: Theme.goldLight
                size: 40
                visible: false
            }
        }
        Item {
            height: 90
            width: 180
            x: 440 + 275 - 90
            y: 175

            Particles {
                id: bankerExplode

                anchors.fill: parent
                burst: 40
                endScale: 0.1
                lifetime: 1
                size: 26
                sources: ["effects/sparkle", "effects/star"]
                speed: 220
                spread: 360
                tints: ["#ffe9a3", "#ffffff", "#ff7a7a"]
                visible: false
            }
            Particles {
                id: bankerConfeti

                anchors.fill: parent
                burst: 40
                gravity: 300
                lifetime: 1.6
                size: 16
                sources: ["effects/confetti"]
                speed: 260
                spread: 360
                tints: ["#ffd24a", "#ff5d73", "#43e09a"]
                visible: false
            }
            Label {
                id: bankerSpecial

                anchors.centerIn: parent
                bold: true
                color: Theme.goldLight
                size: 40
                visible: false
            }
        }
    }
}
