// A choice made ahead of the turn. Its mark always shows whether it is armed.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    checkable: true
    implicitHeight: 56
    implicitWidth: 150

    Pill {
        anchors.fill: parent
        color: root.checked ? "#e83a2a8f" : "#d80d0b26"
        lit: root.checked || root.hovered
        radius: Theme.radius
    }
    Picture {
        id: imageCheck

        anchors.verticalCenter: parent.verticalCenter
        height: 26
        source: root.checked ? "ui/check_on" : "ui/check_off"
        width: 26
        x: 9
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: 42
        anchors.rightMargin: 4
        bold: true
        lineHeight: 0.9
        size: Theme.fontSmall
        text: root.text
        wrap: true
    }
}
