import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: "Information"
    windowHeight: 340
    windowWidth: 720

    Picture {
        height: 160
        source: "shop/shop3"
        width: 196
        y: 8
    }
    Label {
        height: 184
        lineHeight: 1.15
        size: Theme.fontLarge
        text: qsTrId("InfoText")
        width: parent.width - x - Theme.gap
        wrap: true
        x: 216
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
            id: buttonContinue

            text: qsTrId("Generic014")
            variant: "green"
            width: 204
        }
    }
}
