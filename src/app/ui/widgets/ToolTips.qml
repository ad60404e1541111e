import QtQuick
import app.ui.controls

Rectangle {
    id: root

    // Where along the top edge the tip is.
    property real tipX: width / 2

    color: Theme.goldLight
    height: toolText.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    transformOrigin: Item.Top
    width: 280

    Rectangle {
        antialiasing: true
        color: root.color
        height: 16
        rotation: 45
        width: 16
        x: root.tipX - width / 2
        y: -7
    }
    Label {
        id: toolText

        anchors.centerIn: parent
        bold: true
        centered: true
        color: Theme.textOnGold
        size: Theme.fontSmall
        width: parent.width - 2 * Theme.gap
        wrap: true
    }
}
