// The history's button on the right edge, and the panel that it slides in: a header of the twelve areas and a
// row for each round.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Node {
    Canvas {
        id: canvas

        height: 720
        sortingLayer: Layer.UI
        sortingOrder: 40
        width: 1280

        TapArea {
            id: buttonBase

            anchors.fill: parent
        }
        IconButton {
            id: buttonRoomInfo

            iconName: "history"
            x: 1280 - 54 - 10
            y: 598
        }
        Panel {
            id: container

            height: 560
            visible: x < 1280
            width: 420
            x: 1290
            y: 80

            Label {
                id: textRoomInfo

                bold: true
                color: Theme.goldLight
                elide: Text.ElideRight
                size: Theme.fontSmall
                width: parent.width - 24
                x: 12
                y: 10
            }
            Row {
                x: scrollRect.x + 64
                y: 38

                Repeater {
                    model: ["D", "QQ", "TW", "6", "P", "B", "P9", "B9", "P0", "B0", "PT", "BT"]

                    Label {
                        centered: true
                        color: Theme.textMuted
                        size: 14
                        text: modelData
                        width: (scrollRect.width - 64) / 12
                    }
                }
            }
            // The columns of the rows, drawn once for all of them.
            Repeater {
                model: 12

                Rectangle {
                    readonly property int pitch: (scrollRect.width - 64) / 12

                    color: index % 2 ? "#14ffffff" : "#22ffffff"
                    height: scrollRect.height
                    radius: 4
                    width: pitch - 2
                    x: scrollRect.x + 64 + index * pitch
                    y: scrollRect.y
                }
            }
            ScrollList {
                id: scrollRect

                height: parent.height - 70
                spacing: 2
                width: parent.width - 16
                x: 8
                y: 62
            }
        }
    }
}
