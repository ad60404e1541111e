// A place for a stack of chips. Its value shows on a plate at (labelX, labelY), in world units.
import QtQuick
import engine
import app.ui.controls

Node {
    id: root

    property bool shortenChipValue: true
    property real labelX: 0
    property real labelY: -0.23
    property int labelSize: Theme.fontSmall

    Canvas {
        id: valuePlate

        height: root.labelSize + 8
        sortingLayer: Layer.ChipValue
        width: 2 * Math.ceil(chipTextValue.implicitWidth / 2) + 18
        x: root.labelX
        y: root.labelY

        Pill {
            anchors.fill: parent
            border.color: "#66f5c451"
            visible: chipTextValue.text !== ""
        }
        Label {
            id: chipTextValue

            anchors.centerIn: parent
            bold: true
            color: Theme.goldLight
            size: root.labelSize
        }
    }
}
