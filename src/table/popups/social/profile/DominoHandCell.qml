// A special QiuQiu hand and how often it came up.
import QtQuick
import engine
import app.ui.controls

Item {
    property alias source: picture.source
    property alias tint: picture.tint
    property alias text: count.text

    height: 96
    width: 158

    Picture {
        id: picture
        height: 74
        width: parent.width
    }
    Label {
        id: count
        bold: true
        centered: true
        color: Theme.goldLight
        height: 20
        size: Theme.fontSmall + 1
        width: parent.width
        y: 72
    }
}
