// A row or pile of tiles that are `tileWidth` pixels wide and twice as high. A tile takes the row's scale on
// top of the row's own, hence the square root.
import QtQuick
import engine

Node {
    property real tileWidth: 30
    property bool faceUp: false
    readonly property real rowScale: Math.sqrt(tileWidth / 60)
    // The distance between the centres of neighbouring tiles, in pixels.
    readonly property real pitch: tileWidth * 1.025

    euler: Qt.vector3d(0, faceUp ? 180 : 0, 0)
    scale: rowScale
}
