// A seat's Cus cards, with their number on a badge over the first.
import QtQuick
import engine
import table.objects.pieces

CardRow {
    id: seat

    property alias count: cardCountText

    cardWidth: 34

    RowCanvas {
        row: seat

        ValueBadge {
            id: cardCountText

            lit: text === "1"
            x: -120
        }
    }
}
