import QtQuick
import app.ui.controls

PopupFrame {
    title.text: qsTrId("LobbyAchievements")
    windowHeight: 640
    windowWidth: 1000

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
