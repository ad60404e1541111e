// Seven seats around the house's pot, the house behind it, and room around the rail for those who watch.
import QtQuick
import engine
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery
import table.objects.seats

Node {
    // Where a toast rests, clear of the pot, the pieces and the names.
    property real toastY: 428

    Node {
        Felt {
            id: felt

            scale: 0.72 * 1280 / 1040
            y: 0.45
        }
        Node {
            id: tableCenter

            y: 0.45
        }
        // Raised with the felt, so that the rail does not hide her.
        Dealer {
            id: dealer

            y: 2.26
        }
        // Below the pot, the tiles and the open display, which take the upper half of the felt, and beside the
        // bottom seat's chips. The room's line keeps between the fans that turn to either side of it, in as many
        // lines as it needs.
        TableLogo {
            id: tableLogo

            lineWidth: 150
            logoHeight: 40
            source: "table/logo_highlow"
            y: -0.53
        }
        Node {
            id: posDealerHome

            x: 0.62
            y: 1.5
        }
        PosChip {
            id: posTableChip

            labelSize: 19
            labelY: 0.26
            x: 0
            y: 1.5
        }
        PosSit {
            id: posSit0

            x: 1.35
            y: 2.0
        }
        PosSit {
            id: posSit1

            angle: 135
            x: -2.7
            y: 1.76
        }
        PosSit {
            id: posSit2

            angle: 90
            x: -3.9
            y: 0.5
        }
        PosSit {
            id: posSit3

            angle: 45
            x: -2.7
            y: -0.95
        }
        PosSit {
            id: posSit4

            angle: 0
            x: 0
            y: -1.1
        }
        PosSit {
            id: posSit5

            angle: 315
            x: 2.7
            y: -0.95
        }
        PosSit {
            id: posSit6

            angle: 270
            x: 3.9
            y: 0.5
        }
        PosSit {
            id: posSit7

            angle: 225
            x: 2.7
            y: 1.76
        }
        PosChip {
            id: posChip0

            x: 0.95
            y: 1.75
        }
        PosChip {
            id: posChip1

            x: -1.4
            y: 1.16
        }
        PosChip {
            id: posChip2

            x: -2.03
            y: 0.5
        }
        PosChip {
            id: posChip3

            x: -1.4
            y: -0.25
        }
        PosChip {
            id: posChip4

            x: 0.8
            y: -0.55
        }
        PosChip {
            id: posChip5

            x: 1.4
            y: -0.25
        }
        PosChip {
            id: posChip6

            x: 2.03
            y: 0.5
        }
        PosChip {
            id: posChip7

            x: 1.4
            y: 1.16
        }
        GuestPlace {
            id: posGuest8

            x: -4.65
            y: 2.2
        }
        GuestPlace {
            id: posGuest9

            x: -4.65
            y: 1.6
        }
        GuestPlace {
            id: posGuest10

            x: -4.65
            y: 1.0
        }
        GuestPlace {
            id: posGuest11

            x: -4.65
            y: 0.4
        }
        GuestPlace {
            id: posGuest12

            x: -4.65
            y: -0.2
        }
        GuestPlace {
            id: posGuest13

            x: -4.65
            y: -0.8
        }
        GuestPlace {
            id: posGuest14

            x: -4.65
            y: -1.4
        }
        GuestPlace {
            id: posGuest15

            x: 4.65
            y: 0.8
        }
        GuestPlace {
            id: posGuest16

            x: 4.65
            y: 0.3
        }
        GuestPlace {
            id: posGuest17

            x: 4.65
            y: -0.2
        }
        GuestPlace {
            id: posGuest18

            x: 4.65
            y: -0.7
        }
        GuestPlace {
            id: posGuest19

            x: 4.65
            y: -1.2
        }
        GuestPlace {
            id: posGuest20

            x: 4.65
            y: -1.7
        }
        GuestPlace {
            id: posGuest21

            x: 4.65
            y: -2.2
        }
        GuestPlace {
            id: posGuest22

            x: -0.62
            y: 2.45
        }
        GuestPlace {
            id: posGuest23

            x: 0.62
            y: 2.45
        }
        GuestPlace {
            id: posGuest24

            x: -4.65
            y: -2.00
        }
        GuestPlace {
            id: posGuest25

            x: -4.25
            y: -0.80
        }
        GuestPlace {
            id: posGuest26

            x: -4.25
            y: -1.40
        }
        GuestPlace {
            id: posGuest27

            x: -4.25
            y: -2.00
        }
        GuestPlace {
            id: posGuest28

            x: 4.25
            y: -0.70
        }
        GuestPlace {
            id: posGuest29

            x: 4.25
            y: -1.20
        }
        GuestPlace {
            id: posGuest30

            x: 4.25
            y: -1.70
        }
        GuestPlace {
            id: posGuest31

            x: 4.25
            y: -2.20
        }
        GuestPlace {
            id: posGuest32

            x: -3.40
            y: -2.10
        }
        GuestPlace {
            id: posGuest33

            x: -2.95
            y: -2.10
        }
        GuestPlace {
            id: posGuest34

            x: -2.50
            y: -2.10
        }
        GuestPlace {
            id: posGuest35

            x: -2.05
            y: -2.10
        }
        GuestPlace {
            id: posGuest36

            x: -1.60
            y: -2.10
        }
        GuestPlace {
            id: posGuest37

            x: 1.60
            y: -2.10
        }
        GuestPlace {
            id: posGuest38

            x: 2.05
            y: -2.10
        }
        GuestPlace {
            id: posGuest39

            x: 2.50
            y: -2.10
        }
        GuestPlace {
            id: posGuest40

            x: 2.95
            y: -2.10
        }
        GuestPlace {
            id: posGuest41

            x: 3.40
            y: -2.10
        }
        GuestPlace {
            id: posGuest42

            x: 1.25
            y: 2.45
        }
        GuestPlace {
            id: posGuest43

            x: 1.70
            y: 2.45
        }
        GuestPlace {
            id: posGuest44

            x: 2.15
            y: 2.45
        }
        // The tiles are shuffled, drawn and folded up on the pot's left, between the first seat's chips and the pot
        // and above where the fans of the seats turn; the turn's marker rests on the pot's right.
        TileRow {
            id: posShuffleCenter

            tileWidth: 26
            x: -0.85
            y: 1.54
        }
        TileRow {
            id: posShufflePick

            tileWidth: 26
            x: -0.85
            y: 1.54
        }
        TileRow {
            id: posShuffleLeft

            rotation: 12
            tileWidth: 26
            x: -1.15
            y: 1.54
        }
        TileRow {
            id: posShuffleRight

            rotation: -12
            tileWidth: 26
            x: -0.55
            y: 1.54
        }
        TileRow {
            id: posShuffleNew

            tileWidth: 26
            x: -0.85
            y: 1.54
        }
        TileRow {
            id: posShuffleFold

            tileWidth: 26
            x: -1.2
            y: 1.54
        }
        TileRow {
            id: posOpenCenter

            faceUp: true
            tileWidth: 44
            x: 0
            y: 0.8
        }
        BaseOpenHighLow {
            id: baseOpen

            x: 0
            y: 0.12
        }
        TableHighLow {
            id: tableHighLow

            selectX: 1.45
            selectY: 0.85
        }
    }
    BetControllerHighLow {
        id: betController
    }
}
