// The seconds left of the player's own turn, inside a ring that runs out.
import QtQuick
import app.ui.controls
import table.objects.seats

Item {
    height: width
    width: 52

    Rectangle {
        anchors.fill: parent
        antialiasing: true
        color: Theme.night
        radius: width / 2
        visible: ring.visible

        Label {
            id: secondsLeft

            anchors.centerIn: parent
            bold: true
            color: ring.tint
            size: Theme.fontLarge
        }
    }
    TimerRing {
        id: ring

        width: parent.width
    }
}
