// The tile of one game in the lobby; `gameType` is the game's name.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string gameType
    property string picture
    property bool playable: true

    height: 219
    width: 204

    Picture {
        anchors.fill: parent
        source: root.picture
        scale: root.hovered && root.playable ? 1.04 : 1
        Behavior on scale  {
            NumberAnimation {
                duration: 120
            }
        }
    }
    Picture {
        anchors.fill: parent
        opacity: 0.38
        source: root.picture
        tint: Theme.night
        visible: !root.playable
    }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        border.color: Theme.goldDark
        color: Theme.night
        height: 26
        visible: !root.playable
        width: 132
        y: -2
        Label {
            anchors.fill: parent
            bold: true
            centered: true
            color: Theme.goldLight
            size: Theme.fontTiny
            text: qsTrId("LobbyComingSoon")
        }
    }
}
