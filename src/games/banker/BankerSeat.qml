// A seat of a banker table with its rows and its bet, all placed between the seat and the table's centre.
import QtQuick
import engine
import table.objects.chips
import table.objects.pieces
import table.objects.seats

Node {
    id: root

    // The seat's place in pixels of the layout, and its direction around the table.
    property real seatX: 640
    property real seatY: 560
    property int angle: 0
    // How far across that line the bet lies. The lowest seats lie close to their neighbours' rows, and take
    // their bets further out.
    property real stackAcross: 0.75
    // How far towards the centre the rows, the opened hand and the bet lie.
    readonly property real towardX: (640 - seatX) / 128
    readonly property real towardY: (seatY - 320) / 128

    x: (seatX - 640) / 128
    y: (360 - seatY) / 128

    PosSit {
        id: posSit

        angle: root.angle
    }
    // Across the line from the seat to the centre, on which side its bet lies: the upper side, clear of the
    // seats further round.
    readonly property real reach: Math.max(0.01, Math.sqrt(towardX * towardX + towardY * towardY))
    readonly property real side: seatX > 640 ? -1 : 1
    readonly property real acrossX: -side * towardY / reach
    readonly property real acrossY: side * towardX / reach

    TileRow {
        id: posCard

        tileWidth: 26
        x: root.towardX * 0.27
        y: root.towardY * 0.27
    }
    OpenRow {
        id: posOpen

        tileWidth: 30
        valueOffset: -(tileWidth + 8)
        x: root.towardX * 0.55
        y: root.towardY * 0.55
    }
    PosChip {
        id: posChip

        x: root.towardX * 0.4 + root.acrossX * root.stackAcross
        y: root.towardY * 0.4 + root.acrossY * root.stackAcross
    }
    Node {
        id: posDealer

        x: root.towardX * 0.4 + root.acrossX * (root.stackAcross + 0.35)
        y: root.towardY * 0.4 + root.acrossY * (root.stackAcross + 0.35)
    }
}
