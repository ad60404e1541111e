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
        Column {
            id: emptyNote
            anchors.centerIn: parent
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 150
                opacity: 0.6
                source: "menu/inbox"
                width: 150
            }
            Label {
                color: Theme.textMuted
                text: qsTrId("LobbyInboxEmpty")
            }
        }
    }
}
