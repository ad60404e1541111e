// The wheel, the point where a chosen option comes to rest, and where the wheel stands while a seat on either
// side decides: on the felt beside the opened tiles, where a turning fan passes over no place's portrait or
// plate and leaves the felt nowhere.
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

        x: -1.36
        y: 0.23
    }
    Node {
        id: fanRight

        x: 1.36
        y: 0.23
    }
}
