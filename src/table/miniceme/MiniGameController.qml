import QtQuick
import engine

Canvas {
    sortingLayer: Layer.UI
    sortingOrder: 300
}
