import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.UI
    sortingOrder: 400

    Item {
        id: hidePos

        x: parent.width / 2
        y: -40
    }
    Item {
        id: showPos

        x: parent.width / 2
        y: 30
    }
    Pill {
        id: bar

        anchors.centerIn: showPos
        color: Theme.night
        height: 44
        lit: true
        width: 2 * Math.ceil(loadingText.width / 2) + 56

        Label {
            id: loadingText

            anchors.centerIn: parent
            bold: true
            color: Theme.goldLight
        }
    }
}
