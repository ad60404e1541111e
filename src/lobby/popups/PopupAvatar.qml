import QtQuick
import app.ui.controls

PopupFrame {
    title.text: qsTrId("LobbyChooseAvatar")
    windowHeight: 620
    windowWidth: 1000

    Well {
        anchors.fill: parent
        ScrollGrid {
            id: scrollRect
            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
            columns: 8
            spacing: 2
        }
    }
}
