// The player's own hand, with its live values and its hint. Bind a PosTouch to it.
import QtQuick
import engine
import app.ui.controls
import table.objects.pieces

TileRow {
    id: hand

    // No values, no mixing: the tiles can only be peeked at and revealed.
    property bool peekOnly: false
    // The values stand over their pairs instead of beside the hand.
    property bool valuesAbove: false
    // The hint's height above the row's centre in each layout, in pixels. It gives way to a notice.
    property real hintSimple: valueSpecial.visible ? 0 : tileWidth + (valuesAbove ? 52 : 20)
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

            lean: hand.valuesAbove ? 1.25 * hand.pitch : -12
            size: hand.valuesAbove ? 36 : 40
            y: hand.valuesAbove ? -hand.tileWidth - 18 : 0
        }
        ValueBadge {
            id: valueRight

            lean: -valueLeft.lean
            size: valueLeft.size
            y: valueLeft.y
        }
        SpecialName {
            id: valueSpecial

            size: 22
            y: -hand.tileWidth - 13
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
