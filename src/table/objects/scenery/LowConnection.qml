import QtQuick
import engine

Sprite {
    sortingLayer: Layer.UI
    sortingOrder: 50
    source: "signs/low_connection"
    width: 0.75
}
