import QtQuick
import engine
import app.ui.controls

Canvas {
    height: 42
    sortingLayer: Layer.Effect
    sortingOrder: 10
    width: Math.max(130, 2 * Math.ceil(amount.implicitWidth / 2) + 26)

    Picture {
        id: plateSprite

        anchors.fill: parent
        keepAspect: false
        source: "signs/btn_glossy_yellow"
    }
    GradientLabel {
        id: amount

        anchors.centerIn: parent
        font.family: Theme.bodyFont
        font.pixelSize: text.length > 14 ? Theme.fontSmall : Theme.fontBody + 2
        font.weight: Font.Black
        outline: 2.5
        outlineColor: Theme.textOnGold
    }
}
