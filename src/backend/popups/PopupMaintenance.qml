import QtQuick
import engine
import app.ui.controls

PopupFrame {
    closable: false
    title.text: qsTrId("MaintenanceTitle")
    windowHeight: 500
    windowWidth: 640

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 210
        source: "menu/maintenance"
        width: 260
    }
    Label {
        text: qsTrId("MaintenanceText")
        centered: true
        height: 110
        lineHeight: 1.15
        size: Theme.fontBody + 2
        width: parent.width - 2 * x
        wrap: true
        x: Theme.gapLarge
        y: 214
    }
    Well {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 84
        width: 460

        Heading {
            id: countDown

            anchors.fill: parent
            anchors.margins: Theme.gap
            size: Theme.fontHuge
        }
    }
}
