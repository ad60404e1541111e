// The labels of a row, in pixels from the row's anchor, upright and at their own size whatever the row's.
import QtQuick
import engine

Canvas {
    required property QtObject row

    euler: Qt.vector3d(0, row.faceUp ? 180 : 0, 0)
    height: 0
    scale: 1 / row.rowScale
    sortingLayer: Layer.CardTurn
    sortingOrder: 200
    width: 0
}
