import QtQuick
import engine
import app.ui.controls

Canvas {
    height: 48
    sortingLayer: Layer.Effect
    sortingOrder: 20
    width: 200

    Heading {
        id: signText

        anchors.fill: parent
        outline: 3
    }
}
