// A special QiuQiu hand and how often it came up.
import QtQuick
import engine
import app.ui.controls

Item {
    property alias source: picture.source
    property alias tint: picture.tint
    property alias text: count.text

    height: 84
    width: 158

    Picture {
        id: picture
        height: 76
        width: 114
        y: 4
    }
    Label {
        id: count
        bold: true
        color: Theme.goldLight
        fit: true
        height: parent.height
        size: Theme.fontBody
        width: 44
        x: 114
    }
}
