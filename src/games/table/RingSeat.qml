// A seat of a SeatCarousel with its bet and its tile rows. It stands in one of the ring's slots, 1 to 7
// clockwise from the dealer, and while the ring turns it is `progress` of the way from `lastSlot`.
import QtQuick
import engine
import table.objects.chips
import table.objects.pieces
import table.objects.seats

Node {
    id: root

    property int slot: 4
    property int lastSlot: slot
    property real progress: 1
    // Screen pixels, for the slots of the right half and the bottom one. The left half mirrors them.
    readonly property var slots: [{
            "seat": [985, 135],
            "row": [833, 196],
            "bet": [876, 264],
            "button": [944, 242]
        }, {
            "seat": [1140, 285],
            "row": [990, 305],
            "bet": [1000, 376],
            "button": [1058, 398]
        }, {
            "seat": [985, 490],
            "row": [845, 440],
            "bet": [850, 354],
            "button": [925, 392]
        }, {
            "seat": [640, 505],
            "row": [640, 412],
            "bet": [640, 334],
            "button": [735, 462]
        }]

    function pixel(part, at, axis) {
        const value = slots[(at > 4 ? 8 - at : at) - 1][part][axis];
        return axis === 1 ? 360 - value : (at > 4 ? -1 : 1) * (value - 640);
    }
    function place(part, axis) {
        return (pixel(part, lastSlot, axis) * (1 - progress) + pixel(part, slot, axis) * progress) / 128;
    }

    PosSit {
        id: posSit

        x: root.place("seat", 0)
        y: root.place("seat", 1)
    }
    PosChip {
        id: posChip

        x: root.place("bet", 0)
        y: root.place("bet", 1)
    }
    Node {
        id: posDealerChip

        x: root.place("button", 0)
        y: root.place("button", 1)
    }
    Node {
        x: root.place("row", 0)
        y: root.place("row", 1)

        TileRow {
            id: posCard
        }
        TileRow {
            id: posFold
        }
        OpenRow {
            id: posOpen

            // The bottom seat's values flank its tiles, between its portrait and the pots' shares.
            readonly property bool flanked: root.slot === 4

            leftValue.x: flanked ? -span / 2 - 18 : -pitch
            leftValue.y: flanked ? 0 : valueOffset
            rightValue.x: -leftValue.x
            rightValue.y: leftValue.y
        }
    }
}
