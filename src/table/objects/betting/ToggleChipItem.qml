// A chip that stands for a bet amount; the chosen one rises and glows.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    checkable: true
    height: width
    width: 68

    Picture {
        anchors.centerIn: image
        height: width
        source: "effects/glow"
        tint: Theme.gold
        visible: root.checked
        width: 1.8 * root.width
    }
    Picture {
        id: image

        height: width
        tint: root.enabled ? "white" : "#707070"
        width: root.width
        y: root.checked ? -8 : 0
    }
    GradientLabel {
        anchors.centerIn: image
        color: root.enabled ? "white" : "#989898"
        font.family: Theme.bodyFont
        font.pixelSize: Theme.fontSmall + 1
        font.weight: Font.Black
        outline: 2
        text: root.text
        width: root.width - 6
    }
}
