import QtQuick
import app.ui.controls

Item {
    id: root

    property bool admin: false
    property real restingX: Theme.stageWidth / 2
    property real restingY: 190

    height: admin ? 220 : 120
    width: admin ? 900 : 700
    x: admin ? (Theme.stageWidth - width) / 2 : restingX - width / 2
    y: restingY - height / 2

    Rectangle {
        id: bubble

        anchors.fill: parent
        border.color: root.admin ? Theme.ruby : Theme.gold
        border.width: 2
        color: Qt.alpha(Theme.night, 0.95)
        radius: 22
    }
    Label {
        id: toastMessage

        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.margins: Theme.gap
        anchors.rightMargin: 32
        bold: true
        centered: true
        fit: true
        size: root.admin ? Theme.fontTitle : Theme.fontLarge
        wrap: true
    }
}
