// The wheel, which stands at the place that decides, and the point where a chosen option comes to rest.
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
}
