// The wheel, the point where a chosen option comes to rest, and where the wheel stands while a seat decides: on
// the felt to either side of the opened tiles and the room's line, below the piles and the pot, where a turning
// fan passes over no place's portrait or plate and leaves the felt nowhere.
import QtQuick
import engine

Node {
    property alias selectX: posSelect.x
    property alias selectY: posSelect.y

    HighLowBet {
        id: highLowBet
    }
    Node {
        id: posSelect
    }
    Node {
        id: fanLeft

        x: -1.61
        y: 0.22
    }
    Node {
        id: fanRight

        x: 1.61
        y: 0.22
    }
}
