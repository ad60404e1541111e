import QtQuick
import app.ui.controls

RowBackground {
    height: Math.max(40, Math.ceil(messageText.implicitHeight) + 18)
    width: parent ? parent.width : 0

    Label {
        id: userText
        anchors.baseline: messageText.baseline
        bold: true
        color: Theme.gold
        fit: true
        size: Theme.fontSmall + 1
        width: 104
        x: 12
    }
    Label {
        id: messageText
        elide: Text.ElideNone
        font.italic: !userText.text
        size: Theme.fontSmall + 2
        width: timeText.x - x - Theme.gapSmall
        wrap: true
        x: userText.text ? 122 : 12
        y: 10
    }
    Label {
        id: timeText
        anchors.right: parent.right
        anchors.rightMargin: 10
        color: Theme.textFaint
        height: 40
        horizontalAlignment: Text.AlignRight
        size: Theme.fontTiny
        width: 100
    }
}
