// One area of the Baccarat board, printed on the felt: a tap bets on it, it glows when it has won, and the
// chips placed on it stack below its name, or beside it on a bar of the middle.
import QtQuick
import engine
import app.ui.controls
import table.objects.chips

Node {
    id: root

    // In pixels.
    property int areaWidth: 80
    property int areaHeight: 88
    property string title
    property string odds
    property color tint: "#2a6f52"
    property bool large: false
    // A bar of the middle: its name on the left, its chips on the right.
    readonly property bool bar: areaWidth > 2 * areaHeight
    // Lights the area while a bet can be placed.
    property bool open: false

    Canvas {
        height: root.areaHeight
        sortingLayer: Layer.Background
        sortingOrder: 5
        width: root.areaWidth

        TapArea {
            id: tap

            anchors.fill: parent
            enabled: false
            pressedScale: 0.97

            Rectangle {
                anchors.fill: parent
                border.color: root.open ? Theme.goldLight : "#b8d9c8a0"
                border.width: root.open ? 3 : 2
                color: tap.hovered && tap.enabled ? Qt.lighter(root.tint, 1.25) : root.tint
                opacity: 0.92
                radius: 10
            }
            Column {
                anchors.horizontalCenter: root.bar ? undefined : parent.horizontalCenter
                spacing: -2
                x: root.bar ? 10 : 0
                y: root.bar ? (root.areaHeight - height) / 2 : 5

                Label {
                    anchors.horizontalCenter: root.bar ? undefined : parent.horizontalCenter
                    bold: true
                    color: "white"
                    size: root.large ? Theme.fontLarge : 14
                    text: root.title
                }
                Label {
                    anchors.horizontalCenter: root.bar ? undefined : parent.horizontalCenter
                    color: Theme.goldLight
                    size: 14
                    text: root.odds
                }
            }
        }
        Rectangle {
            id: glow

            anchors.fill: parent
            border.color: "white"
            border.width: 3
            color: "#55fff4c0"
            radius: 10
            visible: false
        }
    }
    PosChip {
        id: stack

        labelSize: 14
        labelX: root.bar ? 0.36 : 0
        labelY: root.bar ? 0 : -(root.areaHeight / 2 - 13) / 128 + 0.08
        x: root.bar ? 0.12 : 0
        y: root.bar ? 0 : -0.08
    }
}
