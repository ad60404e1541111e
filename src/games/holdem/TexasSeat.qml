// A seat with its bet and its two cards, placed by screen pixels of the 1280 by 720 layout.
import QtQuick
import engine
import games.holdem
import table.objects.chips
import table.objects.pieces
import table.objects.seats

Node {
    id: root

    property point seat
    property point row
    property point bet
    // Where the dealer's button rests while this seat is the first dealt: beside its cards, clear of every
    // card, bet and name of a full table and of the room's line, however long.
    property point button
    // Degrees clockwise around the table, from the dealer.
    property int angle: 0

    function wx(pixel) {
        return (pixel - 640) / 128;
    }
    function wy(pixel) {
        return (360 - pixel) / 128;
    }

    PosSit {
        id: posSit

        angle: root.angle
        x: root.wx(root.seat.x)
        y: root.wy(root.seat.y)
    }
    PosChip {
        id: posChip

        x: root.wx(root.bet.x)
        y: root.wy(root.bet.y)
    }
    Node {
        id: posDealer

        x: root.wx(root.button.x)
        y: root.wy(root.button.y)
    }
    TexasSeatRow {
        id: posCard

        x: root.wx(root.row.x)
        y: root.wy(root.row.y)
    }
}
