// A player who is in the room without a seat.
import QtQuick
import engine
import app.ui.controls
import table.objects.seats

Node {
    id: root

    property int size: 44

    Canvas {
        id: figure

        height: root.size
        sortingLayer: Layer.Players
        width: root.size

        Avatar {
            id: pictureSprite

            ring: "silver"
            width: root.size
        }
    }
    Canvas {
        id: texts

        height: root.size
        sortingLayer: Layer.Effect
        width: root.size

        FlyUp {
            id: winValue

            size: Theme.fontSmall + 1
        }
        FlyUp {
            id: playerExp

            anchors.verticalCenterOffset: -17
            gradient: "yellowToGreen"
            size: Theme.fontSmall
        }
        FlyUp {
            id: playerScore

            anchors.verticalCenterOffset: 17
            gradient: "yellowToOrange"
            size: Theme.fontSmall
        }
    }
}
