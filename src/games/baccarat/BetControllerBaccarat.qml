// The player's strip along the bottom: emoji and stand up on the left, the six chips in the middle, the chips
// in hand with buy-in and cash-out on the right; above the chips, the bet placed and what it brought.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Node {
    Canvas {
        height: 720
        sortingLayer: Layer.UI
        width: 1280

        Row {
            spacing: 8
            x: 70
            y: 658

            IconButton {
                id: toggleEmoji

                checkable: true
                iconName: "emoji"
                variant: checked ? "gold" : "violet"
            }
            IconButton {
                id: btnStand

                iconName: "stand_up"
            }
        }
        // The heights of the chips on a phone: everything shown, the areas put away (the areas are the felt's
        // own, so the chips rest where they are), and hidden below the edge.
        Item {
            id: posShowAll

            height: chipGroup.height
            y: 646
        }
        Item {
            id: posHideBet

            height: chipGroup.height
            y: posShowAll.y
        }
        Item {
            id: posHideAll

            height: chipGroup.height
            y: 730
        }
        Row {
            id: chipGroup

            spacing: 10
            x: 640 - width / 2
            y: posShowAll.y

            ToggleChipItem {
                id: toggleChip0
            }
            ToggleChipItem {
                id: toggleChip1
            }
            ToggleChipItem {
                id: toggleChip2
            }
            ToggleChipItem {
                id: toggleChip3
            }
            ToggleChipItem {
                id: toggleChip4
            }
            ToggleChipItem {
                id: toggleChip5
            }
        }
        GradientLabel {
            id: playerBet

            font.family: Theme.bodyFont
            font.pixelSize: Theme.fontLarge
            font.weight: Font.Black
            height: 36
            horizontalAlignment: Text.AlignHCenter
            outline: 2
            width: 400
            x: 440
            y: 596
        }
        Pill {
            height: 50
            width: 300
            x: 972
            y: 660

            Label {
                id: playerChips

                bold: true
                color: Theme.goldLight
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                x: 16
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Button {
                    id: btnBuy

                    height: 42
                    text: "BUY"
                    variant: "green"
                    width: 72
                }
                Button {
                    id: btnMin

                    height: 42
                    text: "CASH"
                    variant: "gold"
                    width: 72
                }
            }
        }
        GradientLabel {
            id: betStat

            font.family: Theme.bodyFont
            font.pixelSize: 64
            font.weight: Font.Black
            height: 90
            horizontalAlignment: Text.AlignHCenter
            outline: 3
            width: 800
            x: 240
            y: 300
        }
    }
}
