// One of the two large buttons at the ends of the dock: a picture that stands out of a glossy plate.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string picture
    property string variant

    height: 96
    width: 250

    Picture {
        border: 18
        height: 72
        source: "ui/button_" + root.variant + (root.hovered ? "_hover" : "")
        width: parent.width - x
        x: 40
        y: 20
    }
    Picture {
        height: 104
        source: root.picture
        width: 104
        y: -8
    }
}
