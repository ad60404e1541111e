import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    checkable: true
    height: 112
    width: 112

    Picture {
        anchors.fill: parent
        anchors.margins: -22
        source: "effects/glow"
        tint: Theme.gold
        visible: root.checked
    }
    Avatar {
        id: portrait
        anchors.centerIn: parent
        ring: root.checked ? "gold" : root.hovered ? "silver" : "violet"
        width: 102
    }
    Picture {
        height: 36
        source: "ui/round_green"
        visible: root.checked
        width: 36
        x: 74
        y: 74
        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 18
        }
    }
}
