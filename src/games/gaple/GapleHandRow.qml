// A seat's Gaple tiles, with their number on a badge.
import QtQuick
import engine
import games.gaple
import table.objects.pieces

TileRow {
    id: hand

    property string countText: "{0}"
    property alias count: rowCount

    RowCanvas {
        row: hand

        ValueBadge {
            id: rowCount

            lit: text === "1"
            size: 24
        }
    }
}
