// One corner of the table, placed at the table's centre: a seat with its rows and its stack.
import QtQuick
import engine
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
        y: corner.rise > 0 ? 1.125 : -1.0625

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
    GapleHandRow {
        id: posCard

        count.x: -corner.side * 100
        tileWidth: 23
        x: corner.side * 2.28
        y: corner.rise * 1.58
    }
    TileRow {
        id: posFold

        tileWidth: 21
        x: corner.side * 2.97
        y: corner.rise * 0.21
    }
    GapleOpenRow {
        id: posOpen

        grows: -corner.side
        tileWidth: 32
        x: corner.side * 2.3
        y: corner.rise > 0 ? 0.7 : -0.55
    }
    PosChip {
        id: posChip

        labelX: -corner.side * 0.62
        labelY: 0
        x: corner.side * 2.1
        y: corner.rise * 1.16
    }
    Node {
        id: posDealer

        x: corner.side * 2.84
        y: corner.rise * 1.18
    }
}
