// A row of cards with the name of the hand they make on a plate across their foot.
import QtQuick
import engine
import app.ui.controls
import table.objects.pieces

CardRow {
    id: ranked

    // The plate's distance below the row's centre, in pixels.
    property real rankOffset: 40

    RowCanvas {
        row: ranked

        Rectangle {
            id: rowBackground

            anchors.centerIn: handRankText
            border.color: Theme.gold
            color: Theme.night
            height: 26
            opacity: 0.9
            radius: 13
            visible: false
            width: Math.max(90, handRankText.implicitWidth + 20)
        }
        Label {
            id: handRankText

            anchors.centerIn: parent
            anchors.verticalCenterOffset: ranked.rankOffset
            bold: true
            color: Theme.goldLight
            size: Theme.fontTiny
        }
    }
}
