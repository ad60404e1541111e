import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property alias source: picture.source

    height: 68
    pressedScale: 0.88
    width: 68

    Card {
        anchors.fill: parent
        visible: root.hovered && root.enabled
    }
    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: 3
    }
}
