// An opened Gaple hand. It grows from its anchor to one side; the pips stand on the other.
import QtQuick
import engine
import app.ui.controls
import games.gaple
import table.objects.pieces

TileRow {
    id: open

    // 1 when the tiles are opened towards the right, -1 towards the left.
    property int grows: 1
    property bool costBelow: true

    faceUp: true
    tileWidth: 34

    RowCanvas {
        row: open

        ValueBadge {
            id: textGaple1

            lit: text === "0"
            size: 38
            x: -open.grows * (open.tileWidth / 2 + 26)
        }
        Caption {
            id: textGaple2

            color: Theme.ruby
            x: textGaple1.x + open.grows * (extent / 2 - 19)
            y: (open.costBelow ? 1 : -1) * (open.tileWidth + 18)
        }
    }
}
