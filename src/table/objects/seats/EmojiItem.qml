import QtQuick
import engine
import table.objects.seats

Canvas {
    height: 56
    sortingLayer: Layer.Effect
    width: 56

    PlayerEmoji {
        id: emoji

        width: 56
    }
}
