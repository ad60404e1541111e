// The player's Gaple tiles during the turn, with a line that tells what to do.
import QtQuick
import engine
import app.ui.controls
import games.gaple
import table.objects.pieces

TileRow {
    id: turn

    property alias info: rowInfo

    tileWidth: 56

    RowCanvas {
        row: turn

        Caption {
            id: rowInfo

            color: Theme.goldLight
            lit: true
            y: -turn.tileWidth - 31
        }
    }
}
