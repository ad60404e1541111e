// Where the next tile of an arm would go. The tap area is a good deal larger than the slot that shows.
import QtQuick
import engine

Sprite {
    id: root

    // That of the chain's tiles, in pixels.
    property real tileWidth: 40

    height: 0.75
    sortingLayer: Layer.Effect
    width: 0.6

    Sprite {
        color: "#ffe27a"
        height: 2.6 * root.tileWidth / 128
        sortingLayer: Layer.CardTable
        source: "tiles/glow"
        width: 1.6 * root.tileWidth / 128
    }
    Sprite {
        color: "#4a2600"
        height: 1.8 * root.tileWidth / 128
        sortingLayer: Layer.CardPlayer
        source: "tiles/slot"
        width: 0.9 * root.tileWidth / 128
    }
}
