// The celebration of a triple, over the board: the triple's name and faces, bursts of light and confetti, a
// spark that sweeps across the table, and a fountain of chips.
import QtQuick
import engine
import app.ui.controls

Node {
    Node {
        id: posStartChip

        y: -0.2
    }
    Node {
        id: posLeft

        x: -3.6
        y: 0.4
    }
    Node {
        id: posRight

        x: 3.6
        y: 0.4
    }
    Sprite {
        id: lightSpark

        active: false
        color: "#fff3c0"
        sortingLayer: Layer.Effect
        sortingOrder: 20
        source: "effects/rays"
        width: 2.4
    }
    // Over the fountain of chips, which fly in the frontmost layer from order 1000 on, so that they never hide
    // the title.
    Canvas {
        height: 300
        sortingLayer: Layer.Default
        sortingOrder: 1100
        width: 640

        Picture {
            anchors.centerIn: parent
            height: 560
            opacity: 0.8
            source: "effects/rays"
            tint: Theme.gold
            width: 560
        }
        Particles {
            id: explode

            anchors.centerIn: parent
            burst: 60
            gravity: 120
            height: 40
            lifetime: 1.1
            rate: 0
            size: 22
            sources: ["effects/sparkle"]
            speed: 420
            spread: 360
            stepsPerSecond: 30
            tints: ["#fff3c0", "#ffd24a", "#ffffff"]
            width: 40
        }
        Heading {
            id: textJackpot

            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            outline: 2
            size: 30
            text: "JACKPOT"
            width: 400
            y: 22
        }
        Heading {
            id: textTriple

            anchors.horizontalCenter: parent.horizontalCenter
            height: 86
            outline: 3
            size: 76
            width: 600
            y: 62
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            y: 168

            Picture {
                id: diceSprite0

                height: 76
                width: 76
            }
            Picture {
                id: diceSprite1

                height: 76
                width: 76
            }
            Picture {
                id: diceSprite2

                height: 76
                width: 76
            }
        }
        Particles {
            id: fountain

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            burst: 10
            direction: 90
            gravity: 600
            height: 10
            lifetime: 1.4
            rate: 40
            size: 18
            sources: ["effects/sparkle"]
            speed: 520
            spread: 40
            stepsPerSecond: 30
            tints: ["#ffe9a3", "#ffffff"]
            width: 80
        }
        Particles {
            id: confeti

            anchors.fill: parent
            burst: 40
            direction: 270
            gravity: 160
            lifetime: 2.4
            rate: 25
            size: 14
            sources: ["effects/confetti"]
            speed: 80
            spin: 360
            stepPhase: 0.5
            stepsPerSecond: 30
            tints: ["#e04860", "#f5c451", "#4fc3f7", "#7ee081", "#ffffff"]
        }
    }
}
