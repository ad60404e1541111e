// A seat's two Hold'em cards, with the name of the hand on a plate across their foot.
import QtQuick
import table.objects.pieces

RankedRow {
    cardWidth: 46
}
