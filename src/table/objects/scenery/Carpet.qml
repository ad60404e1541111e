// The floor. It is larger than the stage, so that a shaking camera shows no edge.
import QtQuick
import engine

Canvas {
    height: 840
    sortingLayer: Layer.Background
    sortingOrder: -100
    width: 1400

    Picture {
        id: carpetTile

        anchors.fill: parent
        sourceScale: 0.5
        tiled: true
    }
    // A soft shade, drawn at a quarter of the size: at full size it would be the largest picture in memory.
    Picture {
        anchors.fill: parent
        detail: 0.25
        keepAspect: false
        source: "table/vignette"
    }
}
