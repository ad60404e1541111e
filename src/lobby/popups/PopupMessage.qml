import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: qsTrId("LobbyInbox")
    windowHeight: 600
    windowWidth: 900

    Well {
        anchors.fill: parent
        ScrollList {
            id: scrollRect
            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
        }
    }
}
