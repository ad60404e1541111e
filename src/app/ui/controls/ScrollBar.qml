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

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.padding
            color: Theme.line
            radius: 3
        }
    }
    contentItem: Rectangle {
        color: root.pressed ? Theme.goldLight : Theme.gold
        radius: 3
    }
}
