// The seated player's strip along the bottom: chips, buying more and cashing out, standing up, and a place
// for each option, where the wheel stands the offered ones during the player's turn.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting
import table.objects.seats

Canvas {
    // Where a big badge stands, drawing nothing itself.
    component Slot: Item {
        height: 54
        width: 128
    }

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
            id: btnStand

            iconName: "stand_up"
        }
    }
    Item {
        id: playerProfile

        height: 52
        width: 300
        x: 206
        y: 66

        Pill {
            anchors.fill: parent
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            name: "coins"
            size: 26
            x: 14
        }
        Label {
            id: playerChips

            anchors.verticalCenter: parent.verticalCenter
            bold: true
            color: Theme.goldLight
            fit: true
            size: Theme.fontLarge
            width: 150
            x: 48
        }
        IconButton {
            id: btnBuy

            anchors.verticalCenter: parent.verticalCenter
            iconName: "plus"
            variant: "green"
            width: 44
            x: 200
        }
        IconButton {
            id: btnMin

            anchors.verticalCenter: parent.verticalCenter
            iconName: "wallet"
            variant: "gold"
            width: 44
            x: 250
        }
    }
    TimerRing {
        id: timerFillImage

        width: 52
        x: 520
        y: 66
    }
    Column {
        spacing: 6
        x: 600
        y: 8

        Row {
            id: topGroup

            spacing: 6

            Slot {
                id: rect0
            }
            Slot {
                id: rect1
            }
            Slot {
                id: rect2
            }
            Slot {
                id: rect3
            }
            Slot {
                id: rect4
            }
        }
        Row {
            id: midGroup

            spacing: 6

            Slot {
                id: rect5
            }
            Slot {
                id: rect6
            }
            Slot {
                id: rect7
            }
        }
    }
}
