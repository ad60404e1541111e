// A seat's two tiles, face up: the one dealt, and the one that its guess turns over.
import QtQuick
import engine
import table.objects.pieces

TileRow {
    faceUp: true
    tileWidth: 34
}
