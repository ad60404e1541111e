// The seated player's controls along the bottom of the screen. Every action keeps its own place, so that
// a late tap can never hit All in where Check or Call has just been.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Canvas {
    id: root

    // The classic panel shows all five actions; the others only those allowed, with one place for check and call.
    property bool classic: false
    readonly property int slots: classic ? 5 : 4
    readonly property int pitch: 640 / slots
    readonly property int slotWidth: pitch - 8
    readonly property bool sharesSlot: !classic && buttonCheck.visible && buttonCall.visible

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
    Button {
        id: buttonCardMode

        height: 44
        iconName: "eye"
        size: Theme.fontSmall
        variant: "violet"
        width: 172
        x: 10
        y: 16
    }
    Column {
        spacing: 6
        x: 196
        y: 16

        IconButton {
            id: buttonMix

            iconName: "shuffle"
            variant: "blue"
            width: 48
        }
        IconButton {
            id: buttonSwitch

            iconName: "swap"
            variant: "blue"
            width: 48
        }
    }
    PanelTimer {
        id: userTimer

        x: 572
        y: 62
    }
    Item {
        height: 64
        width: 632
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
                width: root.sharesSlot ? root.slotWidth / 2 - 2 : root.slotWidth
                x: root.pitch
            }
            ActionButton {
                id: buttonCall

                variant: "green"
                width: buttonCheck.width
                x: (root.slots - 2) * root.pitch - 8 - width
            }
            ActionButton {
                id: buttonRaise

                width: root.slotWidth
                x: (root.slots - 2) * root.pitch
            }
            ActionButton {
                id: buttonAllIn2

                anchors.fill: buttonRaise
                variant: "violet"
            }
            ActionButton {
                id: buttonAllIn

                anchors.right: parent.right
                text: "ALL IN"
                variant: "violet"
                width: root.slotWidth
            }
            Pill {
                anchors.fill: raiseBar
                visible: scrollbarRaise.visible || root.classic
            }
            Item {
                id: raiseBar

                anchors.right: parent.right
                height: 46
                width: root.classic ? 632 : 2 * root.pitch + 120
                y: -50

                Label {
                    id: raiseValueText

                    bold: true
                    centered: true
                    color: Theme.goldLight
                    fit: true
                    height: parent.height
                    visible: root.classic
                    width: 240
                    x: 8
                }
                Slider {
                    id: scrollbarRaise

                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    width: parent.width - (root.classic ? 256 : 8)
                    y: 1
                }
            }
        }
        PreActions {
            id: togglePanel

            anchors.verticalCenter: parent.verticalCenter
            callX: (root.slots - 3) * root.pitch
            slotWidth: root.slotWidth
            width: parent.width
        }
        ActionButton {
            id: buttonReady

            text: "READY"
            variant: "green"
            width: root.pitch + root.slotWidth
        }
    }
}
