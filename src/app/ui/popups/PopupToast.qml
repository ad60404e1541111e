import QtQuick
import app.ui.controls

Item {
    id: root

    property bool admin: false
    property real restingX: Theme.stageWidth / 2
    property real restingY: 190
    property real restingWidth: 700
    property real restingHeight: 120

    height: admin ? 220 : restingHeight
    width: admin ? 900 : restingWidth
    x: admin ? (Theme.stageWidth - width) / 2 : restingX - width / 2
    y: restingY - height / 2

    // The bubble hugs its text inside the toast's rectangle, so that a few words do not hide the table.
    Rectangle {
        anchors.centerIn: parent
        border.color: root.admin ? Theme.ruby : Theme.gold
        border.width: 2
        color: Qt.alpha(Theme.night, 0.95)
        height: toastMessage.contentHeight + 32
        radius: 22
        width: toastMessage.contentWidth + 64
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
