import QtQuick
import app.ui.controls

PopupFrame {
    title.text: qsTrId("NetworkTitle")
    windowHeight: 370
    windowWidth: 600

    Card {
        height: 120
        lit: toggleSecure.checked
        width: parent.width

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: toggleSecure.checked ? Theme.emerald : Theme.textFaint
            name: toggleSecure.checked ? "lock" : "unlock"
            size: 60
            x: 28
        }
        Label {
            id: toggleText

            bold: true
            height: parent.height
            size: Theme.fontLarge
            x: 112
        }
        Switch {
            id: toggleSecure

            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Label {
        centered: true
        color: Theme.textMuted
        height: 100
        text: qsTrId("NetworkHint")
        width: parent.width - 2 * x
        wrap: true
        x: Theme.gapLarge
        y: 124
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: buttonCancel

            text: qsTrId("Generic006")
            variant: "violet"
            width: 204
        }
        Button {
            id: buttonApply

            text: qsTrId("NetworkApply")
            variant: "green"
            width: 204
        }
    }
}
