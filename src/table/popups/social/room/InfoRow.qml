// A figure of the room, after its caption.
import QtQuick
import app.ui.controls

Label {
    property alias caption: caption.text
    property alias iconName: icon.name

    bold: true
    color: Theme.goldLight
    height: parent.rowHeight
    horizontalAlignment: Text.AlignRight
    width: parent.width

    Icon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textFaint
        size: 20
    }
    Label {
        id: caption
        color: Theme.textMuted
        height: parent.height
        size: Theme.fontSmall + 1
        x: 30
    }
    Rectangle {
        anchors.top: parent.top
        color: Theme.line
        height: 1
        visible: parent.y > 0
        width: parent.width
    }
}
