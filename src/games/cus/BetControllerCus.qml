// The seated Cus player's controls: emoji, stand and sort on the left, the hints, pass and play on the right,
// and the name of the picked cards over the hand.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Node {
    Node {
        id: turnPosition

        y: -2.2
    }
    Canvas {
        sortingLayer: Layer.Default
        sortingOrder: 40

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
                id: buttonStand

                iconName: "stand_up"
            }
        }
        Button {
            id: buttonSort

            height: 52
            variant: "blue"
            width: 150
            x: 180
            y: 658

            Label {
                id: sortedText

                anchors.centerIn: parent
                bold: true
                size: Theme.fontSmall
            }
        }
        ToggleCheck {
            id: toggleAutoPass

            height: 44
            text: qsTrId("AutoPass")
            width: 150
            x: 1118
            y: 580
        }
        Label {
            id: handRank

            bold: true
            centered: true
            color: Theme.goldLight
            size: Theme.fontLarge
            style: Text.Outline
            styleColor: "#c0000000"
            width: 400
            x: 440
            y: 490
        }
        Row {
            spacing: 3
            x: 206
            y: 532

            Button {
                id: labelButton1

                height: 40
                size: Theme.fontTiny
                text: "Single"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton2

                height: 40
                size: Theme.fontTiny
                text: "Pair"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton3

                height: 40
                size: Theme.fontTiny
                text: "Three"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton4

                height: 40
                size: Theme.fontTiny
                text: "Straight"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton5

                height: 40
                size: Theme.fontTiny
                text: "Flush"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton6

                height: 40
                size: Theme.fontTiny
                text: "House"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton7

                height: 40
                size: Theme.fontTiny
                text: "Four"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton8

                height: 40
                size: Theme.fontTiny
                text: "S.Flush"
                variant: "violet"
                width: 84
            }
            Button {
                id: labelButton9

                height: 40
                size: Theme.fontTiny
                text: "Clear"
                variant: "blue"
                width: 84
            }
            Button {
                id: labelButton10

                height: 40
                size: Theme.fontTiny
                text: "Hint"
                variant: "gold"
                width: 84
            }
        }
        PanelTimer {
            id: userTimer

            x: 954
            y: 638
        }
        Row {
            spacing: 8
            x: 1010
            y: 632

            ActionButton {
                id: buttonPass

                text: "PASS"
                variant: "red"
                width: 126
            }
            ActionButton {
                id: buttonPlay

                text: "PLAY"
                variant: "green"
                width: 126
            }
        }
    }
}
