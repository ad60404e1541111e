import QtQuick
import engine

Sprite {
    height: width
    sortingLayer: Layer.ChipTable
    width: 0.25
}
