// One corner of the Cus table, placed at the table's centre: a seat, its cards face down, the cards it shows
// at the end, and its stake.
import QtQuick
import engine
import games.cus
import table.objects.chips
import table.objects.pieces
import table.objects.seats

Node {
    id: corner

    // 1 for the right side and for the upper one, -1 for the others.
    property int side: 1
    property int rise: 1

    PosSit {
        id: posSit

        x: corner.side * 3.5
        y: corner.rise > 0 ? 1.125 : -0.72

        Canvas {
            id: winnerEffect

            active: false
            height: 0
            sortingLayer: Layer.Effect
            sortingOrder: -1
            width: 0

            Particles {
                burst: 40
                gravity: 260
                lifetime: 1.8
                rate: 22
                size: 16
                sources: ["effects/confetti"]
                speed: 300
                spin: 420
                spread: 90
                tints: ["#ffd54a", "#ff5d73", "#62b8ff", "#43e09a", "#ffffff"]
            }
        }
    }
    CusSeatRow {
        id: posCard

        side: corner.side
        x: corner.side * 2.35
        y: posSit.y + corner.rise * 0.05
    }
    CusOpenRow {
        id: posOpen

        // Inside the rail, where the plays lay before the hands are opened.
        x: corner.side > 0 ? 0.85 : -1.9
        y: corner.rise > 0 ? 0.65 : -0.6
    }
    PosChip {
        id: posChip

        // Clear of the opened rows and of their totals: outwards on the right; on the left side by side in the
        // lane between the two seats' totals, the outer label outwards and the inner one above its stack.
        labelX: corner.side > 0 ? 0.5 : corner.rise > 0 ? -0.45 : 0
        labelY: corner.side > 0 || corner.rise > 0 ? 0 : 0.23
        x: corner.side > 0 ? 2.35 : corner.rise > 0 ? -2.8 : -2.4
        y: corner.side > 0 ? corner.rise * 0.3 : corner.rise > 0 ? 0.1 : -0.05
    }
    Node {
        id: posDealer

        x: corner.side * 2.8
        y: corner.rise * 0.3
    }
}
