// A short line on dark glass, centred on this point.
import QtQuick
import app.ui.controls

Item {
    property alias text: line.text
    property alias color: line.color
    property alias size: line.size
    property alias lit: glass.lit
    readonly property alias extent: glass.width

    Pill {
        id: glass

        anchors.centerIn: parent
        height: 2 * Math.round(line.size * 0.85)
        width: 2 * Math.ceil(line.implicitWidth / 2) + height - 4

        Label {
            id: line

            anchors.centerIn: parent
            bold: true
            size: Theme.fontSmall
        }
    }
}
