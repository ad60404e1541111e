// A table of seven seats on a ring around the dealer, for domino hands: the felt, the deck and its shuffle
// piles, three pots with their shares, a row for tiles that the table shares, the own hand and the bet panel.
// A scene derives from it and names its logo.
import QtQuick
import engine
import table.objects.chips
import table.objects.pieces
import table.objects.scenery
import table.objects.seats

Node {
    id: root

    property string logoSource
    // Of the middle pot. A table that lays tiles in the middle row keeps it clear of them.
    property real potY: 0.74

    component Pot: PosChip {
        labelSize: 19
        labelY: -0.25
        y: root.potY
    }
    component Share: PosChip {
        y: 0.17
    }

    Node {
        id: tableBaseSimple
    }
    // Clear of the classic layout's bar.
    Node {
        id: tableBaseClassic

        y: 0.03125
    }
    Node {
        id: tableBase

        Felt {
            id: felt

            pictureHeight: 495
            y: 0.33
        }
        Node {
            id: tableCenter

            y: 0.33
        }
        Dealer {
            id: dealer

            y: 2.2
        }
        // The room's line runs between the rail and the felt's inner line, and the print below that line.
        TableLogo {
            id: tableLogo

            lineFirst: true
            logoHeight: 46
            source: root.logoSource
            y: 1.125
        }
        // No seat: where the admin's badge rests.
        PosSit {
            id: posRest

            x: -1.65
            y: 2.0
        }
        Node {
            id: posDealerChipRest

            x: -0.72
            y: 1.85
        }
        TileRow {
            id: posShuffleCenter

            euler: Qt.vector3d(0, 0, 90)
            tileWidth: 24
            x: 0.82
            y: 1.85
        }
        TileRow {
            id: posShufflePick
            y: 0.5
        }
        TileRow {
            id: posShuffleLeft
            x: -0.5
            y: 0.5
        }
        TileRow {
            id: posShuffleRight
            x: 0.5
            y: 0.5
        }
        TileRow {
            id: posTableCard

            faceUp: true
            tileWidth: 24
            y: 0.46
        }
        Pot {
            id: posTable0
        }
        Pot {
            id: posTable1
            x: -0.98
            y: 0.66
        }
        Pot {
            id: posTable2
            x: 0.98
            y: 0.66
        }
        Share {
            id: posSplit0
            x: -0.35
        }
        Share {
            id: posSplit1
            x: 0.35
        }
        Share {
            id: posSplit2
            x: -1.05
        }
        Share {
            id: posSplit3
            x: 1.05
        }
        Share {
            id: posSplit4
            x: -1.75
        }
        Share {
            id: posSplit5
            x: 1.75
        }
        Share {
            id: posSplit6
            x: 1.9
            y: 0.7
        }
        RingSeat {
            id: ringSeat1
            slot: 1
        }
        RingSeat {
            id: ringSeat2
            slot: 2
        }
        RingSeat {
            id: ringSeat3
            slot: 3
        }
        RingSeat {
            id: ringSeat4
            slot: 4
        }
        RingSeat {
            id: ringSeat5
            slot: 5
        }
        RingSeat {
            id: ringSeat6
            slot: 6
        }
        RingSeat {
            id: ringSeat7
            slot: 7
        }
    }
    HandRow {
        id: posTurn

        hintSimple: tileWidth + 15
        tileWidth: 52
    }
    BetController {
        id: betController
    }
}
