import QtQuick
import engine
import app.ui.controls
import games.gaple
import table.objects.pieces

Node {
    Sprite {
        id: gapleText

        sortingLayer: Layer.Effect
        sortingOrder: 100
        source: "signs/gaple"
        width: 400 / 128
    }
    Canvas {
        height: 0
        sortingLayer: Layer.Effect
        sortingOrder: 101
        width: 0

        Caption {
            id: signText

            color: Theme.goldLight
            lit: true
            size: Theme.fontLarge
            y: 124
        }
    }
    Node {
        id: hidePos

        y: 4
    }
}
