// A seat's opened Cus cards, which grow to the right of the anchor, on a backing, with two totals before them.
import QtQuick
import engine
import app.ui.controls
import table.objects.pieces

CardRow {
    id: open

    property alias backing: rowBackground
    // The cards in the longer of its two rows, which the backing spans.
    property int columns: 13
    // From one card to the next, in pixels.
    property real step: 22
    // The totals' centre, in pixels from the anchor.
    property real sumX: -92

    cardWidth: 34

    RowCanvas {
        row: open
        sortingOrder: -1

        Rectangle {
            id: rowBackground

            color: Theme.night
            height: 96
            opacity: 0.6
            radius: Theme.radius
            width: Math.max(0, open.columns - 1) * open.step + 80
            x: -36
            y: -height / 2
        }
    }
    RowCanvas {
        row: open

        Caption {
            id: sumText0

            x: open.sumX
        }
        Caption {
            id: sumText1

            x: open.sumX
        }
    }
}
