// Four seats at the corners, the two piles of plays in the middle, and the player's own cards along the
// bottom.
import QtQuick
import engine
import games.cus
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery

Node {
    // Where a toast rests: before the dealer, under her words and above the seats' rows, as the felt below
    // holds the room's line, the piles and the stakes.
    property real toastY: 126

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

            source: "table/logo_cus"
            y: 0.75
        }
        Node {
            id: tableCenter
        }
        // On the rail before the dealer: at the reveal the upper seats' opened rows fill the felt below.
        Node {
            id: posChipDealerHome

            y: 1.4
        }
        CardRow {
            id: posTable0

            cardWidth: 48
            y: 0.3
        }
        // The latest play, the one to beat, named on a plate across its foot.
        RankedRow {
            id: posTable1

            cardWidth: 60
            rankOffset: 50
            y: -0.35
        }
        CusSeat {
            id: seat1

            rise: -1
            side: -1
        }
        CusSeat {
            id: seat2

            rise: -1
        }
        CusSeat {
            id: seat3
        }
        CusSeat {
            id: seat4

            side: -1
        }
        // The deck, clear of the felt's mark.
        Node {
            x: -1.15
            y: 1.1

            CardRow {
                id: posShuffleCenter

                cardWidth: 30
            }
            CardRow {
                id: posShufflePick

                cardWidth: 30
            }
            CardRow {
                id: posShuffleLeft

                cardWidth: 30
                rotation: 12
                x: -0.45
            }
            CardRow {
                id: posShuffleRight

                cardWidth: 30
                rotation: -12
                x: 0.45
            }
        }
    }
    CardRow {
        id: posTurn

        cardWidth: 90
        y: -2.2
    }
    BetControllerCus {
        id: betController
    }
}
