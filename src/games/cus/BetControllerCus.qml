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
        Column {
            spacing: 6
            x: 70
            y: 528

            ToggleCheck {
                id: toggleAutoPass

                text: "Auto pass"
                width: 180
            }
            Button {
                id: buttonSort

                height: 52
                iconName: "swap"
                text: "Sort"
                variant: "blue"
                width: 180

                Label {
                    id: sortedText

                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.goldLight
                    size: Theme.fontTiny
                    y: parent.height - 4
                }
            }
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
            y: 540
        }
        Grid {
            columns: 5
            spacing: 4
            x: 966
            y: 534

            Button {
                id: labelButton1

                height: 40
                size: Theme.fontTiny
                text: "Single"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton2

                height: 40
                size: Theme.fontTiny
                text: "Pair"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton3

                height: 40
                size: Theme.fontTiny
                text: "Three"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton4

                height: 40
                size: Theme.fontTiny
                text: "Straight"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton5

                height: 40
                size: Theme.fontTiny
                text: "Flush"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton6

                height: 40
                size: Theme.fontTiny
                text: "House"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton7

                height: 40
                size: Theme.fontTiny
                text: "Four"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton8

                height: 40
                size: Theme.fontTiny
                text: "S.Flush"
                variant: "violet"
                width: 58
            }
            Button {
                id: labelButton9

                height: 40
                size: Theme.fontTiny
                text: "Clear"
                variant: "blue"
                width: 58
            }
            Button {
                id: labelButton10

                height: 40
                size: Theme.fontTiny
                text: "Hint"
                variant: "gold"
                width: 58
            }
        }
        PanelTimer {
            id: userTimer

            x: 900
            y: 642
        }
        Row {
            spacing: 8
            x: 966
            y: 630

            ActionButton {
                id: buttonPass

                text: "PASS"
                variant: "red"
                width: 148
            }
            ActionButton {
                id: buttonPlay

                text: "PLAY"
                variant: "green"
                width: 148
            }
        }
    }
}
