import QtQuick
import engine
import app.ui.controls

PopupFrame {
    closable: false
    title.text: qsTrId("RecoveryTitle")
    windowHeight: 400
    windowWidth: 780

    Picture {
        id: chest

        height: 220
        source: "menu/inventory"
        width: 220
        y: 10
    }
    Spinner {
        id: progressCircle

        anchors.centerIn: chest
    }
    Label {
        text: qsTrId("RecoveryText")
        anchors.left: chest.right
        anchors.leftMargin: Theme.gapLarge
        anchors.right: parent.right
        height: 240
        lineHeight: 1.15
        size: Theme.fontBody + 2
        wrap: true
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: btnCancel

            text: qsTrId("Generic006")
            variant: "ghost"
            width: 220
        }
        Button {
            id: btnSupport

            text: qsTrId("RecoverySupport")
            iconName: "support"
            variant: "blue"
            width: 220
        }
        Button {
            id: btnRecover

            text: qsTrId("RECOVER")
            iconName: "history"
            variant: "green"
            width: 220
        }
    }
}
