// Where the next tile of an arm would go. The tap area is a good deal larger than the slot that shows.
import QtQuick
import engine

Sprite {
    height: 0.75
    sortingLayer: Layer.Effect
    width: 0.6

    Sprite {
        color: "#ffe27a"
        height: 78 / 128
        sortingLayer: Layer.CardTable
        source: "tiles/glow"
        width: 48 / 128
    }
    Sprite {
        color: "#4a2600"
        height: 54 / 128
        sortingLayer: Layer.CardPlayer
        source: "tiles/slot"
        width: 27 / 128
    }
}
