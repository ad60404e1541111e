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
    // In a hand: four in Bandar QiuQiu, two in Bandar Ceme.
    property int tiles: 4
    // How far along the line from the seat to the centre its tiles, its opened hand, its bet and the bank's
    // marker lie, and how far across that line the bet and the marker lie. They depend on where the seat
    // sits, so that with every seat taken none lies on another place's tiles, hand, plate or bet, nor the
    // bet or the marker on the seat's own tiles, hand or pair values: the upper corners, the lower sides, the
    // bottom's middle, and the bottom's inner and outer places.
    readonly property int place: seatY < 320 ? 0 : seatY < 500 ? 1 : seatX === 640 ? 2 : Math.abs(seatX - 640) < 220 ? 3 : 4
    property real cardReach: [0.24, 0.27, 0.27, 0.27, 0.27][place]
    property real openReach: [0.6, 0.3, 0.7, 0.35, 0.3][place]
    // How far the bottom's side places draw their opened hand in towards the middle, in world units, so that
    // the hand's name below it clears the seat's own portrait.
    property real openInward: [0, 0, 0, 0.24, 0.1][place]
    property real stackReach: [0.4, 0.55, 0.35, 0.71, 0.64][place]
    property real stackAcross: [0.65, 0, 0.65, 0.2, 0.2][place]
    property real dealerReach: [0.5, 0.3, 0.2, 0.8, 0.18][place]
    property real dealerAcross: [1, 0.7, -0.9, -0.3, 0.45][place]
    // The line from the seat to the centre, in world units.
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
        x: root.towardX * root.cardReach
        y: root.towardY * root.cardReach
    }
    OpenRow {
        id: posOpen

        tileWidth: 30
        tiles: root.tiles
        valueOffset: -(tileWidth + 8)
        x: root.towardX * root.openReach + Math.sign(root.towardX) * root.openInward
        y: root.towardY * root.openReach
    }
    PosChip {
        id: posChip

        x: root.towardX * root.stackReach + root.acrossX * root.stackAcross
        y: root.towardY * root.stackReach + root.acrossY * root.stackAcross
    }
    Node {
        id: posDealer

        x: root.towardX * root.dealerReach + root.acrossX * root.dealerAcross
        y: root.towardY * root.dealerReach + root.acrossY * root.dealerAcross
    }
}
