// A red dot with a count or a short text, for the corner of a button.
import QtQuick
import engine
import app.ui.controls

Picture {
    property alias text: label.text
    property alias label: label

    border: 12
    height: 26
    source: "ui/badge"
    width: Math.max(26, Math.round(label.implicitWidth) + 14)

    Label {
        id: label

        anchors.centerIn: parent
        bold: true
        size: Theme.fontTiny
    }
}
