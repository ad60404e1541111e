// A banker table: the house at the top with its dealer, the seats round the felt, and the guests' places in
// the lower corners, clear of the top bar. Bandar QiuQiu has six seats, Bandar Ceme seven.
import QtQuick
import engine
import games.banker
import games.table
import table.objects.chips
import table.objects.pieces
import table.objects.scenery
import table.objects.seats

Node {
    id: table
    // Where a toast rests: over the watermark, the one band across the felt that holds no place's tiles,
    // hand or bet amount.
    property real toastY: 311

    property bool ceme: false
    property alias logo: tableLogo.source

    Node {
        y: 0.06

        Felt {
            id: felt

            pictureHeight: 470
            scale: 0.93
            y: 0.1
        }
        Node {
            id: tableCenter

            y: 0.2
        }
        Dealer {
            id: dealer

            y: 2.18
        }
        // Raised clear of the lower seats' bets, whose chips may land up to the room's line.
        TableLogo {
            id: tableLogo

            logoHeight: 40
            y: 0.24
        }
        // The house's place: its stack, its hand and the marker's rest.
        Node {
            id: seat0

            y: 1.45

            Node {
                id: posSit

                property int angle: 0
            }
            PosChip {
                id: posChip

                // Clear of the marker's rest, however the collected chips scatter.
                x: -1.25
                y: 0.05
            }
            Node {
                id: posDealer

                x: -0.62
                y: 0.1
            }
            TileRow {
                id: posCard

                tileWidth: 26
                y: -0.2
            }
            OpenRow {
                id: posOpen

                tileWidth: 30
                tiles: table.ceme ? 2 : 4
                valueOffset: -(tileWidth + 8)
                y: -0.45
            }
        }
        // The bank's marker, which turns as it moves to the place that banks.
        Sprite {
            id: dealerMarker

            sortingLayer: Layer.ChipTable
            sortingOrder: -2
            source: "chips/banker"
            height: 0.34
            width: 0.34
        }
        Node {
            x: 1.15
            y: 1.45

            TileRow {
                id: posShuffleCenter

                euler: Qt.vector3d(0, 0, 90)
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
                x: -0.4
            }
            TileRow {
                id: posShuffleRight

                rotation: -12
                tileWidth: 22
                x: 0.4
            }
        }
        BankerSeat {
            id: seat1

            angle: 45
            seatX: 1150
            seatY: 215
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat2

            angle: 90
            seatX: 1150
            seatY: 430
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat3

            angle: 135
            seatX: table.ceme ? 925 : 820
            seatY: 555
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat4

            angle: table.ceme ? 180 : 225
            seatX: table.ceme ? 640 : 460
            seatY: 555
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat5

            angle: table.ceme ? 225 : 270
            seatX: table.ceme ? 355 : 130
            seatY: table.ceme ? 555 : 430
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat6

            angle: table.ceme ? 270 : 315
            seatX: 130
            seatY: table.ceme ? 430 : 215
            tiles: table.ceme ? 2 : 4
        }
        BankerSeat {
            id: seat7

            active: table.ceme
            angle: 315
            seatX: 130
            seatY: 215
            tiles: table.ceme ? 2 : 4
        }
        GuestPlace {
            id: posSit8

            x: -4.55
            y: -1.5
        }
        GuestPlace {
            id: posSit9

            x: -4.13
            y: -1.5
        }
        GuestPlace {
            id: posSit10

            x: -3.71
            y: -1.5
        }
        GuestPlace {
            id: posSit11

            x: -3.29
            y: -1.5
        }
        GuestPlace {
            id: posSit12

            x: 4.55
            y: -1.5
        }
        GuestPlace {
            id: posSit13

            x: 4.13
            y: -1.5
        }
        GuestPlace {
            id: posSit14

            x: 3.71
            y: -1.5
        }
        GuestPlace {
            id: posSit15

            x: 3.29
            y: -1.5
        }
    }
    HandRow {
        id: posTurn

        hintSimple: tileWidth + 15
        peekOnly: table.ceme
        tileWidth: 44
        valuesAbove: true
        x: table.ceme ? 1.02 : 0
        y: -1.76
    }
    BetControllerBanker {
        id: betController

        ceme: table.ceme
    }
}
