// The table itself. At full size its rail is 1040 by 470 pixels, and its felt 948 by 378.
import QtQuick
import engine

Node {
    id: root

    // Of the picture, in pixels; it has a margin of shadow.
    property real pictureWidth: 1120
    property real pictureHeight: 550

    Sprite {
        id: tablePlain

        height: root.pictureHeight / 128
        sortingLayer: Layer.Background
        width: root.pictureWidth / 128
    }
    Sprite {
        id: tableBorder

        height: root.pictureHeight / 128
        sortingLayer: Layer.Background
        sortingOrder: 1
        width: root.pictureWidth / 128
    }
}
