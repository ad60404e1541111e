// The seated player's controls along the bottom of a banker table. The bets keep their places, so that a late
// tap can never hit another amount than the one meant.
import QtQuick
import engine
import app.ui.controls
import games.banker
import table.objects.betting

Canvas {
    id: root

    // Bandar Ceme's panel has the slow-reveal switch, and no mixing.
    property bool ceme: false

    Panel {
        height: 88
        width: 1320
        x: -20
        y: 640
    }
    Row {
        spacing: 8
        x: 16
        y: 656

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
    Row {
        id: playerProfile

        spacing: 6
        x: 140
        y: 656

        Pill {
            height: 52
            width: 150

            Label {
                id: playerChips

                anchors.fill: parent
                anchors.margins: 8
                bold: true
                centered: true
                color: Theme.goldLight
                fit: true
            }
        }
        IconButton {
            id: btnBuy

            iconName: "plus"
            variant: "green"
        }
        IconButton {
            id: btnMin

            iconName: "wallet"
            variant: "blue"
        }
    }
    Item {
        id: dealerPanel

        height: 52
        width: 200
        x: 410
        y: 656

        Switch {
            id: switchDealer

            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: dealerLabel

            bold: true
            color: Theme.text
            fit: true
            height: 24
            size: Theme.fontSmall
            width: 112
            x: 80
            y: 4
        }
        Icon {
            id: okImage

            color: Theme.emerald
            name: "check_circle"
            size: 20
            x: 80
            y: 28
        }
        Icon {
            id: noImage

            color: Theme.ruby
            name: "prohibited"
            size: 20
            x: 80
            y: 28
        }
    }
    Item {
        id: piritPanel

        height: 52
        width: 190
        x: 616
        y: 656

        Switch {
            id: switchPirit

            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: piritLabel

            anchors.verticalCenter: parent.verticalCenter
            bold: true
            fit: true
            size: Theme.fontSmall
            text: qsTrId("PIRITKARTU")
            width: 104
            x: 80
        }
    }
    Row {
        id: mixContainer

        spacing: 8
        x: 640
        y: 660

        IconButton {
            id: btnMix

            iconName: "shuffle"
            variant: "blue"
            width: 44
        }
        IconButton {
            id: btnSwitch

            iconName: "swap"
            variant: "blue"
            width: 44
        }
    }
    PanelTimer {
        id: userTimer

        x: 790
        y: 656
    }
    Row {
        id: betPanel

        spacing: 6
        x: 852
        y: 652

        ActionButton {
            id: btnCheck

            height: 60
            size: Theme.fontSmall + 1
            text: "CHECK"
            variant: "blue"
            width: 72
        }
        ButtonBetItem {
            id: btnBet1

            width: 60
        }
        ButtonBetItem {
            id: btnBet2

            width: 60
        }
        ButtonBetItem {
            id: btnBet3

            width: 60
        }
        ButtonBetItem {
            id: btnBet4

            width: 60
        }
        ActionButton {
            id: btnAllIn

            height: 60
            size: Theme.fontSmall + 1
            text: "ALL IN"
            variant: "violet"
            width: 70
        }
    }
    Item {
        id: readyPanel

        height: 60
        width: 260
        x: 1004
        y: 652

        ActionButton {
            id: btnReady

            anchors.fill: parent
            text: "READY"
            variant: "green"
        }
    }
    // The bet just placed, named, where the bet buttons were.
    Label {
        id: betStat

        bold: true
        color: Theme.goldLight
        height: 60
        size: Theme.fontLarge
        width: 250
        x: 1010
        y: 652

        Label {
            anchors.right: parent.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            bold: true
            color: Theme.textMuted
            size: Theme.fontSmall
            text: qsTrId("BetStatCaption")
        }
    }
    Node {
        id: posTurnSimple

        x: root.ceme ? 1.02 : 0
        y: -1.76
    }
}
