import QtQuick
import app.ui.controls

Item {
    height: 42
    width: parent ? parent.width : 0

    Avatar {
        id: portrait
        ring: "violet"
        width: 38
        x: 2
        y: 2
    }
    Label {
        id: userNameText
        fit: true
        height: parent.height
        size: Theme.fontSmall + 1
        width: parent.width - x
        wrap: true
        wrapMode: Text.WordWrap
        x: 48
    }
}
