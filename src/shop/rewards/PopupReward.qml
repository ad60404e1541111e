import QtQuick
import engine
import app.ui.controls
import app.ui.loading
import shop.rewards

Item {
    id: root

    property bool overPopup

    height: Theme.stageHeight
    width: Theme.stageWidth

    Rectangle {
        id: dim

        anchors.fill: parent
        color: background.visible ? "transparent" : Theme.dim

        InputBlocker {
        }
        // Fades towards the top, where the counters that the rewards fly to must stay readable.
        // Over another popup only that one's title would show there.
        Rectangle {
            id: background

            anchors.fill: parent

            gradient: Gradient {
                GradientStop {
                    color: root.overPopup ? "#f00a0520" : "#300a0520"
                    position: 0.08
                }
                GradientStop {
                    color: "#f00a0520"
                    position: 0.16
                }
                GradientStop {
                    color: "#0a0520"
                    position: 0.75
                }
            }
        }
    }
    Item {
        id: modalWindow

        anchors.fill: parent

        Panel {
            id: progressCircle

            anchors.centerIn: parent
            height: 250
            width: 460

            LoadingProgress {
                id: progress

                anchors.topMargin: 56
            }
        }
        LightShow {
            id: lights

            anchors.horizontalCenter: parent.horizontalCenter
            y: 390 - height / 2
        }
        Heading {
            id: windowTitle

            anchors.horizontalCenter: parent.horizontalCenter
            height: 64
            size: progressCircle.visible ? Theme.fontTitle : 54
            width: progressCircle.visible ? 400 : 1000
            y: progressCircle.visible ? progressCircle.y + 14 : 92
        }
        Ribbon {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
        }
        Picture {
            id: prize

            anchors.horizontalCenter: parent.horizontalCenter
            height: 300
            width: 366
            y: 240
        }
        Heading {
            id: message

            anchors.horizontalCenter: parent.horizontalCenter
            height: 132
            outline: 2
            size: text.includes("\n") ? 36 : 46
            width: 1140
            y: 528
        }
        Label {
            id: tapInfoText

            centered: true
            color: Theme.textMuted
            size: Theme.fontLarge
            width: parent.width
            y: 668
        }
        Item {
            id: effect

            anchors.centerIn: prize

            Particles {
                burst: 70
                gravity: 420
                lifetime: 2.2
                size: 20
                sources: ["effects/confetti"]
                speed: 560
                spin: 420
                spread: 220
                tints: ["#ffd24a", "#ff5d73", "#43e09a", "#62b8ff", "#c58bff"]
            }
            Particles {
                burst: 18
                endScale: 0.3
                lifetime: 1.1
                size: 36
                sources: ["effects/star"]
                speed: 420
                spin: 200
            }
        }
    }
    Item {
        id: corner

        x: parent.width
    }
    TapArea {
        id: modalButton

        anchors.fill: parent
    }
}
