// A slim bar that shows only while there is something to scroll.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

T.ScrollBar {
    id: root

    implicitHeight: 10
    implicitWidth: 10
    minimumSize: 0.1
    padding: 2
    visible: size > 0 && size < 0.999

    contentItem: Rectangle {
        color: Theme.gold
        opacity: root.pressed ? 1 : 0.6
        radius: 3
    }
}
