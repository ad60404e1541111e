import QtQuick
import engine
import app.ui.controls

Rectangle {
    color: "#f0080619"
    height: 28
    width: Theme.stageWidth

    Divider {
        opacity: 0.5
    }
    Row {
        id: logo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        spacing: 10
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.goldDark
            name: "spade"
            size: 14
        }
        Heading {
            font.letterSpacing: 5
            height: 24
            size: 17
            text: "ZORVELLA"
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.goldDark
            name: "spade"
            size: 14
        }
    }
    Label {
        id: info
        anchors.fill: parent
        anchors.leftMargin: 110
        anchors.rightMargin: 110
        centered: true
        color: Theme.goldLight
        fit: true
        size: Theme.fontSmall
        visible: false
    }
}
