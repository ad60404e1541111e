// A domino tile at its full size of 60x120; rows scale it.
import QtQuick
import engine

Sprite {
    id: tile

    height: 120 / 128
    sortingLayer: Layer.CardTable
    source: "tiles/back"
    width: 60 / 128

    Sprite {
        id: tileGlow

        active: false
        color: "#ffe27a"
        height: 156 / 128
        sortingLayer: tile.sortingLayer
        sortingOrder: tile.sortingOrder - 50
        source: "tiles/glow"
        width: 96 / 128
    }
    Sprite {
        id: handPoint

        active: false
        height: 0.5
        mirrors: true
        sortingLayer: Layer.Effect
        source: "signs/hand"
        width: 0.4
    }
    Node {
        id: posHandCenter

        y: -0.33
    }
    Node {
        id: posHandLeft

        x: -0.5
    }
    Node {
        id: posHandRight

        x: 0.5
    }
}
