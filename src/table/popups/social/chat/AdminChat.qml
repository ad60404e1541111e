import QtQuick
import app.ui.controls

RowBackground {
    height: Math.ceil(message.implicitHeight) + 44
    lit: true

    Icon {
        color: Theme.gold
        name: "megaphone"
        size: 20
        x: 12
        y: 9
    }
    Label {
        id: username
        bold: true
        color: Theme.gold
        height: 22
        size: Theme.fontSmall + 1
        x: 40
        y: 8
    }
    Label {
        id: timer
        anchors.right: btnClose.left
        color: Theme.textMuted
        height: 22
        size: Theme.fontTiny
        y: 8
    }
    IconButton {
        id: btnClose
        anchors.right: parent.right
        iconName: "close"
        iconSize: 18
        variant: "flat"
        width: Theme.target
        height: 40
    }
    Label {
        id: message
        maximumLineCount: 4
        size: Theme.fontSmall + 2
        width: parent.width - 24
        wrap: true
        x: 12
        y: 34
    }
}
