// How often something happened, and its share of the whole.
import QtQuick
import app.ui.controls

Card {
    id: root

    property alias caption: caption.text
    property alias text: count.text
    property alias percent: percent.text
    property alias color: percent.color

    height: 78
    width: 123

    Label {
        id: caption
        centered: true
        color: Theme.textMuted
        fit: true
        height: 22
        size: Theme.fontTiny + 1
        width: parent.width
        y: 5
    }
    Label {
        id: percent
        bold: true
        centered: true
        color: Theme.goldLight
        height: 28
        size: Theme.fontLarge
        width: parent.width
        y: 25
    }
    Label {
        id: count
        centered: true
        height: 20
        size: Theme.fontTiny + 1
        width: parent.width
        y: 52
    }
    Rectangle {
        color: Theme.textFaint
        height: 2
        visible: !root.percent
        width: 16
        x: (parent.width - width) / 2
        y: 46
    }
}
