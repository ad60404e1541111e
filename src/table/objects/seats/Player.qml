// One seat, centred on its portrait. It takes 152 by 140 pixels, from 54 above that centre to 86 below.
import QtQuick
import engine
import app.ui.controls
import table.objects.seats

Node {
    id: root

    // The seat of the player at this device.
    property bool own: false
    // While a win plate stands over the portrait, the winner's ribbon waits for it to rise away.
    property bool winShowing: false

    Canvas {
        height: 104
        sortingLayer: Layer.Players
        width: 104

        TapArea {
            id: buttonSit

            anchors.fill: parent

            Picture {
                anchors.fill: parent
                opacity: buttonSit.hovered ? 1 : 0.85
                source: "table/seat_empty"
            }
            Heading {
                height: 30
                size: Theme.fontLarge + 2
                text: "SIT"
                width: parent.width
                y: 30
            }
            Label {
                id: sitLabel

                bold: true
                centered: true
                color: Theme.textMuted
                size: Theme.fontSmall
                width: parent.width
                y: 58
            }
        }
        TapArea {
            id: playerProfile

            anchors.fill: parent
            pressedScale: 0.98

            Picture {
                id: spriteGlow

                anchors.centerIn: parent
                height: 190
                source: "effects/glow"
                tint: Theme.gold
                visible: false
                width: 190
            }
            Picture {
                anchors.centerIn: parent
                height: 200
                source: "effects/glow"
                tint: "#b0ffffff"
                visible: playerTimer.visible
                width: 200
            }
            Item {
                id: playerImage

                anchors.centerIn: parent
                height: 84
                width: 84

                Picture {
                    id: picture

                    anchors.fill: parent
                    crop: true
                    radius: width / 2
                }
            }
            Picture {
                anchors.fill: parent
                source: "table/seat_ring"
            }
            Picture {
                anchors.fill: playerTimer
                source: "table/timer_ring"
                tint: Theme.night
                visible: playerTimer.visible
            }
            TimerRing {
                id: playerTimer

                width: 104
            }
            Picture {
                id: playerVip

                height: 32
                source: "currency/vip"
                width: 32
                x: -4
                y: 0
            }
            Rectangle {
                id: plate

                anchors.horizontalCenter: parent.horizontalCenter
                antialiasing: true
                border.color: playerTimer.visible ? playerTimer.tint : root.own ? Theme.gold : "#70f5c451"
                border.width: playerTimer.visible || root.own ? 2 : 1
                color: root.own ? "#f43a2a8f" : "#f0120e30"
                height: 44
                radius: 10
                width: 152
                y: 94

                Label {
                    id: playerName

                    bold: true
                    centered: true
                    fit: true
                    height: 20
                    size: Theme.fontTiny + 1
                    width: parent.width - 2 * x
                    x: 5
                    y: 2
                }
                Heading {
                    id: playerDealer

                    anchors.fill: playerName
                    size: Theme.fontSmall + 1
                }
                Label {
                    id: playerChips

                    bold: true
                    centered: true
                    color: Theme.gold
                    fit: true
                    height: 20
                    size: Theme.fontSmall + 1
                    width: parent.width - 2 * x
                    x: 3
                    y: 21
                }
            }
            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.night
                height: 20
                visible: playerLevelText.text !== "" && !playerStat.visible
                width: 2 * Math.ceil(playerLevelText.implicitWidth / 2) + 32
                y: 75

                Picture {
                    id: playerLevelImage

                    height: 24
                    width: 24
                    y: -2
                }
                Label {
                    id: playerLevelText

                    color: Theme.textMuted
                    height: parent.height
                    size: Theme.fontTiny
                    x: 25
                }
            }
            StatBadge {
                id: playerStat

                anchors.horizontalCenter: parent.horizontalCenter
                y: 69
            }
            Rectangle {
                antialiasing: true
                border.color: playerTimer.tint
                border.width: 2
                color: Theme.night
                height: 32
                radius: 16
                visible: playerTimer.visible
                width: 32
                x: 80
                y: -2

                Label {
                    id: playerCountDown

                    anchors.centerIn: parent
                    bold: true
                    size: Theme.fontSmall + 1
                }
            }
        }
    }
    Canvas {
        height: 104
        sortingLayer: Layer.Effect
        width: 104

        // Over the portrait and above it, rising, so that none drifts over the name and the stack.
        Particles {
            id: winEffect

            burst: 14
            direction: 90
            endScale: 0.2
            gravity: -30
            height: 80
            lifetime: 1.1
            rate: 16
            size: 26
            sources: ["effects/star", "effects/sparkle"]
            speed: 70
            spin: 180
            spread: 200
            visible: false
            width: parent.width
            y: -10
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 66
            source: "signs/win"
            visible: playerStat.visible && playerStat.stat === "WIN" && !root.winShowing
            width: 132
            y: -44
        }
        FlyUp {
            id: playerValue

            anchors.verticalCenterOffset: -8
        }
        FlyUp {
            id: playerExp

            anchors.verticalCenterOffset: -20
            gradient: "yellowToGreen"
        }
        FlyUp {
            id: playerScore

            anchors.verticalCenterOffset: 12
            gradient: "yellowToOrange"
        }
        PlayerEmoji {
            id: playerEmoji

            anchors.centerIn: parent
        }
        PlayerAchievement {
            id: playerAchievement

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
        }
    }
    // The win stands just above the portrait, clear of the face, the name and the stack, and rises away as it
    // fades.
    Node {
        id: posWinStart

        y: 0.5
    }
    Node {
        id: posWinEnd

        y: 0.8
    }
    Node {
        id: posAdminLeft

        x: -0.5
        y: -0.1
    }
    Node {
        id: posAdminRight

        x: 0.5
        y: -0.1
    }
}
