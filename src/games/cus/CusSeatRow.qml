// A seat's Cus cards, with their number on a badge at the end that faces the table's middle, clear of the seat.
import QtQuick
import engine
import table.objects.pieces

CardRow {
    id: seat

    property alias count: cardCountText
    // 1 for a row on the right of the table, -1 for one on the left.
    property int side: 1

    cardWidth: 34

    RowCanvas {
        row: seat

        ValueBadge {
            id: cardCountText

            lit: text === "1"
            x: -120 * seat.side
        }
    }
}
