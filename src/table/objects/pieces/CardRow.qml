// A row or pile of playing cards that are `cardWidth` pixels wide and 1.4 times as high. A card takes the
// row's scale on top of the row's own, hence the square root.
import QtQuick
import engine

Node {
    property real cardWidth: 70
    readonly property bool faceUp: false
    readonly property real rowScale: Math.sqrt(cardWidth / 360)

    scale: rowScale
}
