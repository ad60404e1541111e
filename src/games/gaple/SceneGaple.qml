// Four seats at the corners, clear of the chain, and the player's own tiles along the bottom.
import QtQuick
import engine
import games.gaple
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery

Node {
    // Where a toast rests, clear of the pot, the pieces and the names.
    property real toastY: 490

    Node {
        y: 0.0625

        Felt {
            id: felt

            // The rail spans 70 % of the view.
            scale: 0.7 * 1280 / 1040
        }
        Dealer {
            id: dealer

            y: 2.07
        }
        TableLogo {
            id: tableLogo

            source: "table/logo_gaple"
            y: -0.18
        }
        Node {
            id: tableCenter
        }
        Node {
            id: posDealerHome

            x: 0.75
            y: 1.1
        }
        PosChip {
            id: posTableChip

            labelSize: 19
            labelY: 0.26
            y: 1.13
        }
        GapleChainRow {
            id: posTableCard
        }
        GapleSeat {
            id: seat1

            rise: -1
        }
        GapleSeat {
            id: seat3
        }
        GapleSeat {
            id: seat5

            side: -1
        }
        GapleSeat {
            id: seat7

            rise: -1
            side: -1
        }
        Node {
            id: posShuffleTop

            x: -0.75
            y: 1.06
        }
        Node {
            id: posShuffleBottom

            y: -0.78
        }
        Node {
            id: posShuffle

            x: posShuffleTop.x
            y: posShuffleTop.y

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
        Node {
            id: posSelection

            scale: 0.8
            y: -1.1
        }
        GapleSign {
            id: gapleSign

            y: 0.05
        }
    }
    TileRow {
        id: posOwnHand

        faceUp: true
        tileWidth: 54
        y: -2.3
    }
    GapleTurnRow {
        id: posTurn

        tileWidth: 62
        y: -2.16
    }
    Node {
        id: bolts
    }
    BetControllerGaple {
        id: betController
    }
}
