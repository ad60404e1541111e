// The player's result after a roll: the round's bets, each priced against the dice, and the verdict.
import QtQuick
import engine
import app.ui.controls

Node {
    Node {
        id: posShow

        y: -0.2
    }
    Node {
        id: posHide

        y: -4.6
    }
    Canvas {
        id: modal

        height: 280
        sortingLayer: Layer.UI
        sortingOrder: 40
        width: 520

        Panel {
            anchors.fill: parent
        }
        GradientLabel {
            id: winLose

            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.displayFont
            font.pixelSize: 46
            outline: 3
            width: 460
            y: 14
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 36
            spacing: 8

            BDaduWinItem {
                id: betItem0
            }
            BDaduWinItem {
                id: betItem1
            }
            BDaduWinItem {
                id: betItem2
            }
        }
        Particles {
            id: confetti

            anchors.fill: parent
            burst: 60
            direction: 270
            gravity: 200
            lifetime: 2.2
            rate: 20
            size: 14
            sources: ["effects/confetti"]
            speed: 120
            spin: 360
            tints: ["#e04860", "#f5c451", "#4fc3f7", "#7ee081", "#ffffff"]
        }
    }
}
