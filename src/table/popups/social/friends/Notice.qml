// A glyph and a sentence in the middle of an empty page.
import QtQuick
import app.ui.controls

Column {
    property alias iconName: icon.name
    property alias text: label.text

    anchors.centerIn: parent
    spacing: Theme.gap
    visible: false
    width: 380

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#a0ffe9a3"
        size: 84
    }
    Label {
        id: label
        centered: true
        lineHeight: 1.15
        size: Theme.fontBody + 1
        width: parent.width
        wrap: true
    }
}
