// The Hold'em table: nine seats around the felt, the community cards and the pots in its middle, and the
// player's controls along the bottom.
import QtQuick
import engine
import games.holdem
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery

Node {
    // Where a toast rests: in the band under the felt, right of the panel that names the player's hand and
    // above the turn's buttons, the only place that no card, bet, pot or name of a full table reaches. A long
    // message shrinks to fit there.
    property real toastX: 903
    property real toastY: 623

    component Pot: PosChip {
        labelSize: 19
        y: 1.0
    }
    component Share: PosChip {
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
        // On the felt between the two top seats' cards, under the rail; the room's line under it keeps above
        // the pots.
        TableLogo {
            id: tableLogo

            logoHeight: 38
            source: "table/logo_texas"
            y: 1.2
        }
        // The deck lies where the cards are gathered, under the pots and clear of the logo's countdown, so
        // that restacking it moves nothing across the felt.
        Node {
            y: 0.9

            CardRow {
                id: posShuffleCenter

                cardWidth: 34
            }
            CardRow {
                id: posShufflePick

                cardWidth: 34
            }
            CardRow {
                id: posShuffleLeft

                cardWidth: 34
                rotation: 12
                x: -0.5
            }
            CardRow {
                id: posShuffleRight

                cardWidth: 34
                rotation: -12
                x: 0.5
            }
        }
        CardRow {
            id: posTableCard

            y: 0.3
        }
        Node {
            id: posTableTransform0

            y: 1.0
        }
        Node {
            id: posTableTransform1

            x: -0.85
            y: 1.0
        }
        Node {
            id: posTableTransform2

            x: 0.85
            y: 1.0
        }
        Pot {
            id: posTableChip0
        }
        Pot {
            id: posTableChip1

            x: -0.85
        }
        Pot {
            id: posTableChip2

            x: 0.85
        }
        Share {
            id: posSplit0

            x: -1.95
            y: 0.6
        }
        Share {
            id: posSplit1

            x: 1.95
            y: 0.6
        }
        Share {
            id: posSplit2

            x: -1.95
            y: 0.1
        }
        Share {
            id: posSplit3

            x: 1.95
            y: 0.1
        }
        TexasSeat {
            id: seat1

            angle: 30
            bet: Qt.point(800, 240)
            button: Qt.point(718, 130)
            row: Qt.point(760, 138)
            seat: Qt.point(850, 138)
        }
        TexasSeat {
            id: seat2

            angle: 70
            bet: Qt.point(950, 260)
            button: Qt.point(952, 190)
            row: Qt.point(995, 190)
            seat: Qt.point(1095, 190)
        }
        TexasSeat {
            id: seat3

            angle: 110
            bet: Qt.point(990, 355)
            button: Qt.point(1062, 322)
            row: Qt.point(1050, 375)
            seat: Qt.point(1160, 375)
        }
        TexasSeat {
            id: seat4

            angle: 145
            bet: Qt.point(880, 420)
            button: Qt.point(930, 346)
            row: Qt.point(975, 400)
            seat: Qt.point(975, 500)
        }
        TexasSeat {
            id: seat5

            angle: 180
            bet: Qt.point(515, 450)
            button: Qt.point(712, 418)
            row: Qt.point(640, 418)
            seat: Qt.point(640, 510)
        }
        TexasSeat {
            id: seat6

            angle: 215
            bet: Qt.point(400, 420)
            button: Qt.point(350, 346)
            row: Qt.point(305, 400)
            seat: Qt.point(305, 500)
        }
        TexasSeat {
            id: seat7

            angle: 250
            bet: Qt.point(290, 355)
            button: Qt.point(232, 322)
            row: Qt.point(230, 375)
            seat: Qt.point(120, 375)
        }
        TexasSeat {
            id: seat8

            angle: 290
            bet: Qt.point(330, 260)
            button: Qt.point(354, 160)
            row: Qt.point(285, 190)
            seat: Qt.point(185, 190)
        }
        TexasSeat {
            id: seat9

            angle: 330
            bet: Qt.point(480, 240)
            button: Qt.point(587, 130)
            row: Qt.point(520, 138)
            seat: Qt.point(430, 138)
        }
    }
    BetControllerTexas {
        id: betController
    }
}
