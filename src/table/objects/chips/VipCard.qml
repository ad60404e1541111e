import QtQuick
import engine

Sprite {
    sortingLayer: Layer.Default
    source: "signs/vip_card"
    width: 0.94
}
