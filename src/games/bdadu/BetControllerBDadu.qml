// The player's own panel: emoji and stand up beside the chat, the chips at the table with buy-in and
// cash-out, the six chips that choose a stake, the bets left and the last win; above it, the round's bets.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Canvas {
    Item {
        id: panelBet

        anchors.fill: parent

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
        Pill {
            height: 50
            width: 262
            x: 190
            y: 656

            Picture {
                height: 30
                source: "icons/chip"
                tint: Theme.gold
                width: 30
                x: 10
                y: 10
            }
            Label {
                id: playerChips

                bold: true
                color: Theme.goldLight
                fit: true
                height: parent.height
                size: Theme.fontLarge
                verticalAlignment: Text.AlignVCenter
                width: 120
                x: 46
            }
            IconButton {
                id: btnBuy

                anchors.verticalCenter: parent.verticalCenter
                height: 40
                width: 40
                iconName: "plus"
                x: 168
            }
            IconButton {
                id: btnMin

                anchors.verticalCenter: parent.verticalCenter
                height: 40
                width: 40
                iconName: "wallet"
                x: 168 + 44
            }
        }
        Row {
            id: chipGroup

            spacing: 6
            x: 640 - width / 2
            y: 642

            ToggleChipItem {
                id: toggleChip0

                width: 62
            }
            ToggleChipItem {
                id: toggleChip1

                width: 62
            }
            ToggleChipItem {
                id: toggleChip2

                width: 62
            }
            ToggleChipItem {
                id: toggleChip3

                width: 62
            }
            ToggleChipItem {
                id: toggleChip4

                width: 62
            }
            ToggleChipItem {
                id: toggleChip5

                width: 62
            }
        }
        Column {
            spacing: 2
            x: 880
            y: 650

            Row {
                spacing: 6

                Label {
                    bold: true
                    color: Theme.text
                    size: Theme.fontSmall
                    text: qsTrId("BetsLeftCaption")
                }
                Label {
                    id: betCount

                    bold: true
                    color: Theme.text
                    size: Theme.fontSmall
                }
            }
            GradientLabel {
                id: winValue

                font.family: Theme.bodyFont
                font.pixelSize: Theme.fontLarge
                font.weight: Font.Black
                outline: 2
                width: 220
            }
        }
    }
    // Where the panel rests, and where it waits below the screen while it is nobody's.
    Item {
        id: posShowAll
    }
    Item {
        id: posHideAll

        y: 120
    }
    Row {
        id: upperBet

        spacing: 10
        x: 640 - width / 2
        y: 568

        BDaduBetItem {
            id: betItem0
        }
        BDaduBetItem {
            id: betItem1
        }
        BDaduBetItem {
            id: betItem2
        }
    }
}
