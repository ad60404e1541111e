import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: qsTrId("ReviewTitle")
    windowHeight: 400
    windowWidth: 720

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10

        Repeater {
            model: [72, 92, 116, 92, 72]

            Picture {
                height: 116
                source: "effects/star"
                width: modelData
            }
        }
    }
    Label {
        centered: true
        height: 110
        lineHeight: 1.15
        size: Theme.fontLarge
        text: qsTrId("ReviewText")
        width: parent.width - 2 * x
        wrap: true
        x: 40
        y: 134
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: btnIgnore

            text: qsTrId("ReviewNever")
            variant: "ghost"
            width: 212
        }
        Button {
            id: btnLater

            text: qsTrId("ReviewLater")
            variant: "violet"
            width: 212
        }
        Button {
            id: btnReview

            iconName: "star"
            text: qsTrId("ReviewNow")
            variant: "green"
            width: 212
        }
    }
}
