// Says, in the middle of its parent, why a list has no rows.
import QtQuick
import engine
import app.ui.controls

Column {
    property alias text: label.text
    property alias picture: picture.source

    anchors.centerIn: parent
    spacing: Theme.gap

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        height: width
        opacity: 0.8
        width: 170
    }
    Label {
        id: label

        color: Theme.textMuted
        size: Theme.fontLarge
    }
}
