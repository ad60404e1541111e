// The player's own hand, centred on x 0, with its live values and its hint. Bind a PosTouch to it.
import QtQuick
import engine
import app.ui.controls
import table.objects.pieces

TileRow {
    id: hand

    // No values, no mixing: the tiles can only be peeked at and revealed.
    property bool peekOnly: false
    // The hint's height above the row's centre in each layout, in pixels.
    property real hintSimple: tileWidth + 20
    property real hintClassic: hintSimple

    tileWidth: 56

    Sprite {
        id: handTapArea

        height: 2 * hand.tileWidth / 128 / hand.rowScale
        width: 4 * hand.pitch / 128 / hand.rowScale
    }
    RowCanvas {
        row: hand
        sortingLayer: Layer.Default

        ValueBadge {
            id: valueLeft

            lean: -12
            size: 40
        }
        ValueBadge {
            id: valueRight

            lean: 12
            size: 40
        }
        SpecialName {
            id: valueSpecial

            size: 34
        }
        Caption {
            id: handHint

            size: Theme.fontTiny
        }
        Item {
            id: posTextSimple

            y: -hand.hintSimple
        }
        Item {
            id: posTextClassic

            y: -hand.hintClassic
        }
    }
}
