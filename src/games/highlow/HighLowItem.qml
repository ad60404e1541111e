// One option's badge: its name, and the stake once it is offered or chosen. Should one pass a place, it goes
// behind the place's portrait, marks and plate rather than over them.
import QtQuick
import engine
import app.ui.controls

Node {
    Canvas {
        id: badge

        height: 64
        sortingLayer: Layer.Players
        sortingOrder: -1
        width: 120

        Picture {
            id: optionFace

            anchors.fill: parent
            border: 18
            source: "ui/button_violet"
        }
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            spacing: -4

            Label {
                id: betLabel

                bold: true
                centered: true
                fit: true
                size: Theme.fontLarge
                width: 104
            }
            Label {
                id: betValue

                bold: true
                centered: true
                color: Theme.goldLight
                fit: true
                size: Theme.fontBody
                visible: text !== ""
                width: 104
            }
        }
    }
}
