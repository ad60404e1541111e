// A picture and a caption, over which the profile lays a value.
import QtQuick
import engine
import app.ui.controls

RowBackground {
    property alias picture: picture.source
    property alias caption: caption.text

    height: 62
    width: parent.width

    Picture {
        id: picture
        height: 42
        width: 42
        x: 12
        y: 10
    }
    Label {
        id: caption
        color: Theme.textMuted
        height: 20
        size: Theme.fontTiny
        x: 66
        y: 7
    }
}
