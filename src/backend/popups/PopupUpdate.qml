import QtQuick
import engine
import app.ui.controls

PopupFrame {
    closable: false
    windowHeight: 560
    windowWidth: 880

    Picture {
        anchors.verticalCenter: notes.verticalCenter
        height: 220
        source: "menu/update"
        width: 220
    }
    Label {
        anchors.left: notes.left
        bold: true
        height: 36
        size: Theme.fontLarge
        text: "Release Notes"
    }
    Well {
        id: notes

        anchors.bottomMargin: 74
        anchors.fill: parent
        anchors.leftMargin: 240
        anchors.topMargin: 42

        ScrollList {
            id: scrollView

            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: btnExit

            variant: "violet"
            width: 220
        }
        Button {
            id: btnOK

            text: "OK"
            variant: "green"
            width: 220
        }
        Button {
            id: btnUpdate

            iconName: "download"
            text: "Update"
            variant: "green"
            width: 220
        }
    }
}
