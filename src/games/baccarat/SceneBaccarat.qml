// Seven seats around the felt, the places of those who watch down both edges and in the free corners, the two
// sides' tiles below the dealer and the board between them.
import QtQuick
import engine
import app.ui.controls
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery
import table.objects.seats

Node {
    // Where a toast rests, clear of the pot, the pieces and the names.
    property real toastY: 612

    Node {
        y: 0.0625

        Felt {
            id: felt

            // The rail spans 70 % of the view.
            scale: 0.7 * 1280 / 1040
        }
    }
    Dealer {
        id: dealer

        y: 2.07
    }
    Node {
        id: tableCenter

        y: 0.2
    }
    PosChip {
        id: posDealerChip

        y: 1.62
    }
    Canvas {
        height: 26
        sortingLayer: Layer.ChipValue
        width: 190
        y: 1.62

        // No plate until the house's bank is known.
        Pill {
            anchors.fill: parent
            border.color: "#66f5c451"
            visible: bankText.text !== ""
        }
        Label {
            id: bankText

            anchors.centerIn: parent
            bold: true
            color: Theme.goldLight
            size: Theme.fontSmall - 1
        }
    }
    // Where the dealer sign rests while the house deals.
    Node {
        id: posDealerSign

        x: -0.95
        y: 1.95
    }
    Canvas {
        id: dealerSign

        active: false
        height: 26
        sortingLayer: Layer.ChipValue
        width: 96
        x: -0.95
        y: 1.95

        Pill {
            anchors.fill: parent
            color: "#e6f5c451"
            lit: true
        }
        Label {
            anchors.centerIn: parent
            bold: true
            color: "#2a1a05"
            size: Theme.fontSmall
            text: qsTrId("DEALER")
        }
    }
    TableBaccarat {
        id: tableBaccarat

        y: 0.2
    }
    Node {
        id: posShuffle

        y: 1.2

        TileRow {
            id: posShuffleCenter

            tileWidth: 22
        }
        TileRow {
            id: posShufflePick

            tileWidth: 22
        }
        TileRow {
            id: posShuffleLeft

            rotation: 12
            tileWidth: 22
            x: -0.35
        }
        TileRow {
            id: posShuffleRight

            rotation: -12
            tileWidth: 22
            x: 0.35
        }
    }
    TileRow {
        id: posCard0

        tileWidth: 30
        x: -1.35
        y: 1.25
    }
    TileRow {
        id: posCard1

        tileWidth: 30
        x: 1.35
        y: 1.25
    }
    OpenRow {
        id: posCard2

        tileWidth: 30
        tiles: 2
        valueOffset: -38
        x: -1.35
        y: 1.25
    }
    OpenRow {
        id: posCard3

        tileWidth: 30
        tiles: 2
        valueOffset: -38
        x: 1.35
        y: 1.25
    }
    OpenRow {
        id: posCard4

        tileWidth: 44
        tiles: 2
        x: -2.15
        y: 0.42
    }
    OpenRow {
        id: posCard5

        tileWidth: 44
        tiles: 2
        x: 2.15
        y: 0.42
    }
    BaseOpenBaccarat {
        id: baseOpen

        y: 0.2
    }
    PosSit {
        id: posSit1

        x: 2.695
        y: 1.758
    }
    PosSit {
        id: posSit2

        x: 3.906
        y: 0.586
    }
    PosSit {
        id: posSit3

        x: 2.695
        y: -1.016
    }
    PosSit {
        id: posSit4

        x: 0.000
        y: -1.133
    }
    PosSit {
        id: posSit5

        x: -2.695
        y: -1.016
    }
    PosSit {
        id: posSit6

        x: -3.906
        y: 0.586
    }
    PosSit {
        id: posSit7

        x: -2.695
        y: 1.758
    }
    GuestPlace {
        id: posSit8

        x: -4.766
        y: 1.836
    }
    GuestPlace {
        id: posSit9

        x: -4.766
        y: 1.406
    }
    GuestPlace {
        id: posSit10

        x: -4.766
        y: 0.977
    }
    GuestPlace {
        id: posSit11

        x: -4.766
        y: 0.547
    }
    GuestPlace {
        id: posSit12

        x: -4.766
        y: 0.117
    }
    GuestPlace {
        id: posSit13

        x: -4.766
        y: -0.312
    }
    GuestPlace {
        id: posSit14

        x: -4.766
        y: -0.742
    }
    GuestPlace {
        id: posSit15

        x: -4.766
        y: -1.172
    }
    GuestPlace {
        id: posSit16

        x: -4.766
        y: -1.602
    }
    GuestPlace {
        id: posSit17

        x: 4.766
        y: 0.938
    }
    GuestPlace {
        id: posSit18

        x: 4.766
        y: 0.531
    }
    GuestPlace {
        id: posSit19

        x: 4.766
        y: 0.125
    }
    GuestPlace {
        id: posSit20

        x: 4.766
        y: -0.281
    }
    GuestPlace {
        id: posSit21

        x: 4.766
        y: -0.688
    }
    GuestPlace {
        id: posSit22

        x: 4.766
        y: -1.094
    }
    GuestPlace {
        id: posSit23

        x: 4.766
        y: -1.500
    }
    GuestPlace {
        id: posSit24

        x: -4.360
        y: 1.836
    }
    GuestPlace {
        id: posSit25

        x: -4.360
        y: 1.406
    }
    GuestPlace {
        id: posSit26

        x: -4.360
        y: -0.312
    }
    GuestPlace {
        id: posSit27

        x: -4.360
        y: -0.742
    }
    GuestPlace {
        id: posSit28

        x: -4.360
        y: -1.172
    }
    GuestPlace {
        id: posSit29

        x: -4.360
        y: -1.602
    }
    GuestPlace {
        id: posSit30

        x: -4.360
        y: -2.032
    }
    GuestPlace {
        id: posSit31

        x: -4.766
        y: -2.032
    }
    GuestPlace {
        id: posSit32

        x: 4.360
        y: -0.281
    }
    GuestPlace {
        id: posSit33

        x: 4.360
        y: -0.688
    }
    GuestPlace {
        id: posSit34

        x: 4.360
        y: -1.094
    }
    GuestPlace {
        id: posSit35

        x: 4.360
        y: -1.500
    }
    GuestPlace {
        id: posSit36

        x: -3.750
        y: -2.300
    }
    GuestPlace {
        id: posSit37

        x: -3.350
        y: -2.300
    }
    GuestPlace {
        id: posSit38

        x: -2.950
        y: -2.300
    }
    GuestPlace {
        id: posSit39

        x: -2.550
        y: -2.300
    }
    GuestPlace {
        id: posSit40

        x: -2.150
        y: -2.300
    }
    GuestPlace {
        id: posSit41

        x: 1.950
        y: -2.300
    }
    GuestPlace {
        id: posSit42

        x: 2.330
        y: -2.300
    }
    GuestPlace {
        id: posSit43

        x: -2.000
        y: 1.950
    }
    GuestPlace {
        id: posSit44

        x: -1.620
        y: 1.950
    }
    PanelScore {
        id: panelScore
    }
    BetControllerBaccarat {
        id: betController
    }
}
