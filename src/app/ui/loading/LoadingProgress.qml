import QtQuick
import app.ui.controls

Item {
    anchors.fill: parent

    Spinner {
        id: spinner

        anchors.centerIn: parent
        anchors.verticalCenterOffset: loadingText.text ? -18 : 0
    }
    Label {
        id: loadingText

        anchors.top: spinner.bottom
        anchors.topMargin: Theme.gap
        centered: true
        width: parent.width
    }
}
