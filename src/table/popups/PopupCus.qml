import QtQuick
import engine
import app.ui.controls

PopupFrame {
    closable: false
    title.text: qsTrId("CusFirstPlayTitle")
    windowHeight: 340
    windowWidth: 600

    Item {
        height: 190
        width: 190

        Picture {
            anchors.centerIn: parent
            height: 230
            source: "effects/glow"
            tint: Qt.alpha(Theme.gold, 0.6)
            width: 230
        }
        Picture {
            anchors.centerIn: parent
            height: 154
            source: "cards/d03"
            width: 110
        }
    }
    Label {
        id: infoText
        height: 190
        lineHeight: 1.15
        size: Theme.fontLarge
        text: qsTrId("CusFirstPlay")
        width: parent.width - x
        wrap: true
        x: 196
    }
    Button {
        id: btnOK
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "OK"
        variant: "green"
        width: 210
    }
}
