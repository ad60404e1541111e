import QtQuick
import engine

Sprite {
    sortingLayer: Layer.UI
    sortingOrder: 100
    source: "signs/drone"
    width: 1.44
}
