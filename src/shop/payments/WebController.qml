import QtQuick
import engine
import app.ui.controls

// The checkout page over the whole screen. The close button in its corner is the web view's own, which asks
// the shop whether it may close.
Rectangle {
    anchors.fill: parent
    color: Theme.night

    InputBlocker {
    }
    Item {
        id: pageArea

        anchors.fill: parent
    }
    IconButton {
        id: buttonClose

        anchors.right: parent.right
        anchors.rightMargin: 12
        iconName: "close"
        variant: "red"
        y: 12
    }
}
