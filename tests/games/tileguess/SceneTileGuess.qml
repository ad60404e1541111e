// Four seats in an arc below the house, each with its two tiles and its stake towards the middle, and the
// guess panel along the bottom.
import QtQuick
import engine
import app.ui.controls
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery
import table.objects.seats

Node {
    // Where a toast rests, clear of the tiles and the names.
    property real toastY: 470

    Node {
        y: 0.0625

        Felt {
            id: felt

            scale: 0.7 * 1280 / 1040
        }
        Dealer {
            id: dealer

            y: 2.07
        }
        Node {
            id: tableCenter
        }
        TileGuessSign {
            y: 0.2
        }
        PosChip {
            id: posTableChip

            labelSize: 19
            labelY: 0.26
            x: -0.7
            y: 1.05
        }
        PosSit {
            id: posSit1

            angle: 90
            x: -3.55
            y: 0.35
        }
        PosSit {
            id: posSit2

            x: -1.3
            y: -1.7
        }
        PosSit {
            id: posSit3

            x: 1.3
            y: -1.7
        }
        PosSit {
            id: posSit4

            angle: 270
            x: 3.55
            y: 0.35
        }
        TileGuessPair {
            id: posTile1

            x: -2.25
            y: 0.5
        }
        TileGuessPair {
            id: posTile2

            x: -1.3
            y: -0.55
        }
        TileGuessPair {
            id: posTile3

            x: 1.3
            y: -0.55
        }
        TileGuessPair {
            id: posTile4

            x: 2.25
            y: 0.5
        }
        PosChip {
            id: posChip1

            x: -2.25
            y: -0.25
        }
        PosChip {
            id: posChip2

            x: -0.4
            y: -0.9
        }
        PosChip {
            id: posChip3

            x: 0.4
            y: -0.9
        }
        PosChip {
            id: posChip4

            x: 2.25
            y: -0.25
        }
        Node {
            id: posShuffle

            x: 0.75
            y: 1.06

            TileRow {
                id: posShuffleCenter

                tileWidth: 26
            }
            TileRow {
                id: posShufflePick

                tileWidth: 26
            }
            TileRow {
                id: posShuffleLeft

                rotation: 12
                x: -0.45
            }
            TileRow {
                id: posShuffleRight

                rotation: -12
                x: 0.45
            }
        }
    }
    TileGuessPanel {
        id: guessPanel
    }
}
