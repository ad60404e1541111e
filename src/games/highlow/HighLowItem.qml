// One option's badge: its name, and the stake once it is offered or chosen. Should one pass a place, it goes
// behind the place's portrait, marks and plate rather than over them. Its size is the look that it has.
import QtQuick
import engine
import app.ui.controls

Node {
    Canvas {
        id: badge

        height: 38
        sortingLayer: Layer.Players
        sortingOrder: -1
        width: 54

        Picture {
            id: optionFace

            anchors.fill: parent
            border: 16
            source: "ui/button_violet"
        }
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            spacing: -4

            Label {
                id: betLabel

                bold: true
                centered: true
                fit: true
                width: badge.width - 12
            }
            Label {
                id: betValue

                bold: true
                centered: true
                color: Theme.goldLight
                fit: true
                size: Theme.fontSmall
                visible: text !== ""
                width: badge.width - 12
            }
        }
        TapArea {
            id: optionTap

            anchors.fill: parent
        }
    }
}
