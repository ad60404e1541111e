// A playing card. It is drawn large because the rows space cards by their width times the row's scale: with
// a scale near 0.44 the community cards are 70 pixels wide and lie a little apart.
import QtQuick
import engine

Sprite {
    id: card

    height: 504 / 128
    sortingLayer: Layer.CardTable
    source: "cards/back"
    width: 360 / 128

    Sprite {
        id: touchArea

        sortingLayer: card.sortingLayer
        sortingOrder: card.sortingOrder
    }
}
