import QtQuick
import app.ui.controls

TapArea {
    id: root

    height: 68
    pressedScale: 0.98
    width: parent ? parent.width : 0

    RowBackground {
        anchors.fill: parent
        lit: root.hovered
    }
    Avatar {
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        x: 10
    }
    Label {
        bold: true
        fit: true
        height: parent.height
        size: Theme.fontLarge
        text: root.text
        width: parent.width - x - 48
        x: 76
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.gold
        name: "chevron_right"
        size: 26
        x: parent.width - 40
    }
}
