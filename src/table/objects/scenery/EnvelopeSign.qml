import QtQuick
import engine

Sprite {
    sortingLayer: Layer.Default
    sortingOrder: 390
    source: "signs/envelope"
    width: 0.56
}
