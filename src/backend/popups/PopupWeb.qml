import QtQuick
import app.ui.controls

PopupFrame {
    windowHeight: 630
    windowWidth: 1020

    Well {
        anchors.fill: parent

        Item {
            id: content

            anchors.fill: parent
            anchors.margins: 2
        }
    }
}
