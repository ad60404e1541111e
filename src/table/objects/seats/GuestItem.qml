// A player who is in the room without a seat. What rises over them is GuestTexts.qml, made when it first does.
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
}
