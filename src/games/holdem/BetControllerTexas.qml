// The seated player's Hold'em controls along the bottom: emoji and stand up, the best hand so far, the turn's
// timer, and the bet buttons where the toggles for the coming turn lie while others act.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Canvas {
    id: root

    readonly property int pitch: 158
    readonly property int slotWidth: pitch - 8

    height: 128
    width: Theme.stageWidth
    y: -2.3125

    Row {
        spacing: 8
        x: 70
        y: 66

        IconButton {
            id: toggleEmoji

            checkable: true
            iconName: "emoji"
            variant: checked ? "gold" : "violet"
        }
        IconButton {
            id: buttonStand

            iconName: "stand_up"
        }
    }
    Pill {
        id: handPanel

        height: 98
        width: 288
        x: 238
        y: 22

        Label {
            id: handRankText

            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            color: Theme.goldLight
            size: Theme.fontSmall
            y: 4
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            y: 28

            Picture {
                id: handCard0

                height: 64
                width: 46
            }
            Picture {
                id: handCard1

                height: 64
                width: 46
            }
            Picture {
                id: handCard2

                height: 64
                width: 46
            }
            Picture {
                id: handCard3

                height: 64
                width: 46
            }
            Picture {
                id: handCard4

                height: 64
                width: 46
            }
        }
    }
    PanelTimer {
        id: userTimer

        x: 560
        y: 62
    }
    Item {
        height: 64
        width: 4 * root.pitch - 8
        x: 638
        y: 56

        Item {
            id: betPanel

            anchors.fill: parent

            ActionButton {
                id: buttonFold

                text: "FOLD"
                variant: "red"
                width: root.slotWidth
            }
            ActionButton {
                id: buttonCheck

                text: "CHECK"
                variant: "blue"
                width: root.slotWidth
                x: root.pitch
            }
            ActionButton {
                id: buttonCall

                // The amount stands out under a word eight elevenths its size.
                amountBold: false
                amountSize: Theme.fontLarge
                size: Math.round(Theme.fontLarge * 8 / 11)

                variant: "green"
                width: root.slotWidth
                x: root.pitch
            }
            ActionButton {
                id: buttonRaise

                // The amount stands out under a word eight elevenths its size.
                amountBold: false
                amountSize: Theme.fontLarge
                size: Math.round(Theme.fontLarge * 8 / 11)

                width: root.slotWidth
                x: 2 * root.pitch
            }
            ActionButton {
                id: buttonAllIn

                // The amount stands out under a word eight elevenths its size.
                amountBold: false
                amountSize: Theme.fontLarge
                size: Math.round(Theme.fontLarge * 8 / 11)

                variant: "violet"
                width: root.slotWidth
                x: 3 * root.pitch
            }
        }
        PreActions {
            id: togglePanel

            anchors.verticalCenter: parent.verticalCenter
            // Three equal boxes across the four buttons' row, each over the button of its meaning.
            callX: slotWidth + 8
            slotWidth: (width - 16) / 3
            width: parent.width
        }
    }
}
