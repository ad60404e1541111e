// The game's name and its one rule, printed on the felt.
import QtQuick
import engine
import app.ui.controls

Canvas {
    height: 64
    sortingLayer: Layer.Background
    sortingOrder: 2
    width: 360

    Column {
        anchors.centerIn: parent
        opacity: 0.55
        spacing: 2

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldLight
            size: 30
            text: qsTrId("TileGuessName")
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldLight
            size: Theme.fontSmall
            text: qsTrId("TileGuessRule")
        }
    }
}
