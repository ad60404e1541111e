import QtQuick
import engine

Sprite {
    height: 0.25
    sortingLayer: Layer.ChipTable
    width: 0.25
}
