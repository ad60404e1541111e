// One area of the dice board. Its caption, odds and dice come from its kind; `lit` brightens it as it glows.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property int kind: 0
    property real lit: 0
    property bool tall: height > 70

    pressedScale: 0.97

    Rectangle {
        anchors.fill: parent
        border.color: Qt.rgba(0.96, 0.77, 0.32, 0.55 + 0.45 * root.lit)
        border.width: 1.5
        // From the board's teal to its light cyan.
        color: Qt.rgba(0, (86 + 161 * root.lit) / 255, (89 + 166 * root.lit) / 255, (100 + 100 * root.lit) / 255)
        radius: 7
    }
    Column {
        anchors.centerIn: parent
        spacing: root.tall ? 3 : 1

        Label {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            color: Qt.tint("white", Qt.rgba(0, 0, 0, 0.8 * root.lit))
            size: root.tall ? Theme.fontBody : Theme.fontSmall
            visible: text !== ""
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            // Three dice in a narrow area stand two over one.
            columns: Math.max(1, Math.floor((root.width - 6) / (die0.width + 2)))
            spacing: 2
            visible: die0.source !== ""

            Die {
                id: die0

                anchors.verticalCenter: undefined
                width: root.tall ? 24 : 21
            }
            Die {
                id: die1

                anchors.verticalCenter: undefined
                width: die0.width
            }
            Die {
                id: die2

                anchors.verticalCenter: undefined
                width: die0.width
            }
        }
        Label {
            id: odds

            anchors.horizontalCenter: parent.horizontalCenter
            color: Qt.tint(Theme.goldLight, Qt.rgba(0, 0, 0, 0.8 * root.lit))
            size: Theme.fontSmall - 1
        }
    }
}
