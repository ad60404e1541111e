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
    // How far towards the centre the rows, the opened hand and the bet lie.
    readonly property real towardX: (640 - seatX) / 128
    readonly property real towardY: (seatY - 320) / 128

    x: (seatX - 640) / 128
    y: (360 - seatY) / 128

    PosSit {
        id: posSit

        angle: root.angle
    }
    // The side of the seat on which its bet lies, away from the table's middle line.
    readonly property real aside: root.seatX > 640 ? -1 : 1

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

        x: root.towardX * 0.4 + root.aside * 0.75
        y: root.towardY * 0.4
    }
    Node {
        id: posDealer

        x: root.towardX * 0.4 + root.aside * 1.1
        y: root.towardY * 0.4 + 0.15
    }
}
