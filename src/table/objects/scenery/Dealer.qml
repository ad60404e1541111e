// The dealer, who stands behind the table, and her speech bubble.
import QtQuick
import engine
import app.ui.controls

Node {
    id: root

    property real bubbleX: 1.42
    property real bubbleY: 0.14

    Sprite {
        id: dealerSprite

        sortingLayer: Layer.Background
        sortingOrder: -10
        source: "dealers/dealergirl1"
        width: 1.0
    }
    Canvas {
        id: bgText

        height: 76
        sortingLayer: Layer.Effect
        width: 240
        x: root.bubbleX
        y: root.bubbleY

        Picture {
            anchors.fill: parent
            source: "signs/bubble"
        }
        Label {
            id: dealerText

            bold: true
            centered: true
            color: Theme.indigo
            fit: true
            height: 54
            lineHeight: 0.92
            size: Theme.fontSmall + 1
            width: 200
            wrap: true
            x: 25
            y: 9
        }
    }
}
