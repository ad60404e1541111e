import QtQuick
import engine

Sprite {
    sortingLayer: Layer.Sprite
    sortingOrder: 1
    source: "signs/admin"
    width: 0.25
}
