// The dice table: the banker with the bowl at the top, the spectators either side of them, three seats down
// each side of the board, and the player's own panel along the bottom.
import QtQuick
import engine
import games.table
import table.objects.scenery
import table.objects.seats

Node {
    // Where a toast rests, clear of the pot, the pieces and the names.
    property real toastY: 592

    Dealer {
        id: dealer

        bubbleX: -1.5
        bubbleY: -0.42
        x: -1.1
        y: 2.19
    }
    Node {
        id: posSit0

        property int angle: 0

        x: -1.1
        y: 1.7
    }
    DiceBoard {
        id: diceBoard

        y: -0.36
    }

    PosSit {
        id: posSit1

        x: -4.375
        y: 0.547
    }
    PosSit {
        id: posSit2

        x: -4.375
        y: -0.508
    }
    PosSit {
        id: posSit3

        x: -4.375
        y: -1.5625
    }
    PosSit {
        id: posSit4

        x: 4.375
        y: -1.5625
    }
    PosSit {
        id: posSit5

        x: 4.375
        y: -0.508
    }
    PosSit {
        id: posSit6

        x: 4.375
        y: 0.547
    }

    GuestPlace {
        id: posSit7

        size: 40
        x: -4.220
        y: 2.11
    }
    GuestPlace {
        id: posSit8

        size: 40
        x: -3.830
        y: 2.11
    }
    GuestPlace {
        id: posSit9

        size: 40
        x: -3.440
        y: 2.11
    }
    GuestPlace {
        id: posSit10

        size: 40
        x: -3.050
        y: 2.11
    }
    GuestPlace {
        id: posSit11

        size: 40
        x: -2.660
        y: 2.11
    }
    GuestPlace {
        id: posSit12

        size: 40
        x: -2.270
        y: 2.11
    }
    GuestPlace {
        id: posSit13

        size: 40
        x: -1.880
        y: 2.11
    }
    GuestPlace {
        id: posSit14

        size: 40
        x: -4.220
        y: 1.72
    }
    GuestPlace {
        id: posSit15

        size: 40
        x: -3.830
        y: 1.72
    }
    GuestPlace {
        id: posSit16

        size: 40
        x: -3.440
        y: 1.72
    }
    GuestPlace {
        id: posSit17

        size: 40
        x: -3.050
        y: 1.72
    }
    GuestPlace {
        id: posSit18

        size: 40
        x: -2.660
        y: 1.72
    }
    GuestPlace {
        id: posSit19

        size: 40
        x: -2.270
        y: 1.72
    }
    GuestPlace {
        id: posSit20

        size: 40
        x: -1.880
        y: 1.72
    }
    GuestPlace {
        id: posSit21

        size: 40
        x: -4.220
        y: 1.33
    }
    GuestPlace {
        id: posSit22

        size: 40
        x: -3.830
        y: 1.33
    }
    GuestPlace {
        id: posSit23

        size: 40
        x: -3.440
        y: 1.33
    }
    GuestPlace {
        id: posSit24

        size: 40
        x: -3.050
        y: 1.33
    }
    GuestPlace {
        id: posSit25

        size: 40
        x: -2.660
        y: 1.33
    }
    GuestPlace {
        id: posSit26

        size: 40
        x: -2.270
        y: 1.33
    }
    GuestPlace {
        id: posSit27

        size: 40
        x: -1.880
        y: 1.33
    }
    GuestPlace {
        id: posSit28

        size: 40
        x: 1.562
        y: 2.11
    }
    GuestPlace {
        id: posSit29

        size: 40
        x: 1.953
        y: 2.11
    }
    GuestPlace {
        id: posSit30

        size: 40
        x: 2.343
        y: 2.11
    }
    GuestPlace {
        id: posSit31

        size: 40
        x: 2.732
        y: 2.11
    }
    GuestPlace {
        id: posSit32

        size: 40
        x: 3.123
        y: 2.11
    }
    GuestPlace {
        id: posSit33

        size: 40
        x: 3.513
        y: 2.11
    }
    GuestPlace {
        id: posSit34

        size: 40
        x: 3.902
        y: 2.11
    }
    GuestPlace {
        id: posSit35

        size: 40
        x: 1.562
        y: 1.72
    }
    GuestPlace {
        id: posSit36

        size: 40
        x: 1.953
        y: 1.72
    }
    GuestPlace {
        id: posSit37

        size: 40
        x: 2.343
        y: 1.72
    }
    GuestPlace {
        id: posSit38

        size: 40
        x: 2.732
        y: 1.72
    }
    GuestPlace {
        id: posSit39

        size: 40
        x: 3.123
        y: 1.72
    }
    GuestPlace {
        id: posSit40

        size: 40
        x: 3.513
        y: 1.72
    }
    GuestPlace {
        id: posSit41

        size: 40
        x: 3.902
        y: 1.72
    }
    GuestPlace {
        id: posSit42

        size: 40
        x: 1.562
        y: 1.33
    }
    GuestPlace {
        id: posSit43

        size: 40
        x: 1.953
        y: 1.33
    }
    GuestPlace {
        id: posSit44

        size: 40
        x: 2.343
        y: 1.33
    }
    GuestPlace {
        id: posSit45

        size: 40
        x: 2.732
        y: 1.33
    }
    Node {
        id: posChips
    }
    BetControllerBDadu {
        id: betController
    }
}
