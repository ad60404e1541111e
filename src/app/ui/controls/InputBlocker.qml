// Keeps clicks, hovering and the wheel from whatever lies under it.
import QtQuick

MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent
    hoverEnabled: true

    onWheel: wheel => wheel.accepted = true
}
