// What rises over a guest: an amount won or lost, and gained experience and points.
import QtQuick
import engine
import app.ui.controls
import table.objects.seats

Canvas {
    id: root

    property int size: 44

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
