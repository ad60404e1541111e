// The name of a special hand, on a plate centred on this point.
import QtQuick
import app.ui.controls

Item {
    property alias text: name.text
    property alias gradient: name.gradient
    property alias size: name.size

    Rectangle {
        anchors.centerIn: parent
        border.color: Theme.gold
        color: Theme.night
        height: name.size + 8
        radius: 8
        width: name.implicitWidth + 24
    }
    Heading {
        id: name

        anchors.centerIn: parent
    }
}
