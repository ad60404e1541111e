// An opened domino hand of four tiles, or of two, with its values, effects and the banker's mark.
import QtQuick
import engine
import app.ui.controls
import table.objects.pieces

TileRow {
    id: open

    property int tiles: 4
    // The values' distance below the row's centre, in pixels; negative puts them above.
    property real valueOffset: tileWidth + 7
    readonly property real span: tiles * pitch
    property alias leftValue: valueLeft
    property alias rightValue: valueRight

    faceUp: true
    tileWidth: 34

    RowCanvas {
        row: open
        sortingOrder: -1

        Rectangle {
            id: bankerBackground

            anchors.centerIn: parent
            border.color: Theme.gold
            border.width: 2
            color: "#d04a1020"
            height: 2 * open.tileWidth + 16
            radius: 10
            width: open.span + 16
        }
        Particles {
            id: valueFire

            anchors.horizontalCenter: parent.horizontalCenter
            burst: 8
            endScale: 0.4
            height: open.tileWidth
            lifetime: 0.8
            rate: 9 * open.tiles
            size: 1.7 * open.tileWidth
            sources: ["effects/flame"]
            speed: 2 * open.tileWidth
            spread: 20
            width: open.span
            y: -open.tileWidth
        }
    }
    RowCanvas {
        row: open

        Particles {
            id: valueExplode

            burst: 36
            gravity: 120
            lifetime: 1.2
            rate: 6
            size: 26
            sources: ["effects/star", "effects/sparkle"]
            speed: 190
            spin: 240
        }
        Picture {
            id: bankerLight

            anchors.centerIn: parent
            height: 48
            source: "effects/sparkle"
            tint: Theme.goldLight
            width: 48
        }
        SpecialName {
            id: valueSpecial

            size: 20
            y: open.valueOffset < 0 ? open.tileWidth + 9 : -open.tileWidth - 9
        }
        ValueBadge {
            id: valueLeft

            x: -open.pitch
            y: open.valueOffset
        }
        ValueBadge {
            id: valueRight

            x: open.tiles > 2 ? open.pitch : 0
            y: open.valueOffset
        }
        Item {
            id: bankerLightStart

            x: -open.span / 2 - 6
            y: -open.tileWidth - 7
        }
        Item {
            id: bankerLightEnd

            x: -bankerLightStart.x
            y: bankerLightStart.y
        }
    }
}
