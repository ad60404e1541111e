import QtQuick
import app.ui.controls

PopupFrame {
    closable: false
    windowHeight: Math.max(300, Math.min(640, 2 * Math.ceil(message.implicitHeight / 2) + 200))
    windowWidth: 700

    Label {
        id: message

        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.gap
        anchors.top: parent.top
        centered: true
        lineHeight: 1.15
        size: Theme.fontLarge
        width: parent.width - 2 * x
        wrap: true
        x: Theme.gap
    }
    Row {
        id: buttons

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: buttonLeft

            variant: "violet"
            width: 204
        }
        Button {
            id: buttonMiddle

            variant: buttonRight.visible ? "blue" : "green"
            width: 204
        }
        Button {
            id: buttonRight

            variant: "green"
            width: 204
        }
    }
}
