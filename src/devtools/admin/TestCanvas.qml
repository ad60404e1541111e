// Sits at the lower left, under the popups, in every scene.
import QtQuick
import engine
import app.ui.controls

Canvas {
    height: Theme.stageHeight
    sortingLayer: Layer.Default
    sortingOrder: 400
    width: Theme.stageWidth

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 12
        spacing: 8

        Button {
            id: btnAdmin1

            height: 44
            text: "DEV LOGIN"
            variant: "violet"
            width: 150
        }
        Button {
            id: btnAdmin2

            height: 44
            text: "RECOVERY"
            variant: "violet"
            width: 150
        }
        Button {
            id: btnAdmin3

            height: 44
            text: "WEB"
            variant: "violet"
            width: 100
        }
    }
}
