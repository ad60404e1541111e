// One corner of the table, placed at the table's centre: a seat with its rows and its stack.
import QtQuick
import engine
import games.gaple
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

        count.x: -corner.side * (Number(count.text) * pitch / 2 + 17)
        tileWidth: 25
        x: posSit.x
        y: posSit.y + (corner.rise > 0 ? 0.68 : -0.92)
    }
    TileRow {
        id: posFold

        tileWidth: 21
        x: corner.side * 2.94
        y: corner.rise * 0.22
    }
    GapleOpenRow {
        id: posOpen

        costBelow: corner.rise > 0
        grows: -corner.side
        tileWidth: 34
        x: corner.side * 2.28
        y: corner.rise * 0.56
    }
    PosChip {
        id: posChip

        labelX: -corner.side * 0.62
        labelY: 0
        x: corner.side * 1.9
        y: corner.rise * 1.08
    }
    Node {
        id: posDealer

        x: corner.side * 2.72
        y: corner.rise * 1.2
    }
}
