// A picture over a caption, in the dock at the foot of the menu.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string picture
    property bool lit: hovered

    height: 98
    pressedScale: 0.92
    width: 123

    Picture {
        anchors.centerIn: art
        height: 130
        source: "effects/glow"
        tint: Theme.gold
        visible: root.lit
        width: 130
    }
    Picture {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        height: 76
        source: root.picture
        width: 76
    }
    Label {
        anchors.bottom: parent.bottom
        bold: true
        centered: true
        color: root.lit ? Theme.gold : Theme.text
        fit: true
        height: 24
        size: Theme.fontTiny + 1
        style: Text.Outline
        styleColor: Theme.night
        text: root.text
        width: parent.width
    }
}
