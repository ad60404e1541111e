// A cone of light with its tip at the origin, one unit long, pointing up.
import QtQuick
import engine

Node {
    active: false
    alpha: 0.55

    Sprite {
        height: 1
        sortingLayer: Layer.Background
        sortingOrder: 10
        source: "table/spotlight"
        width: 2
        y: 0.5
    }
}
