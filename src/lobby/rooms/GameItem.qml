// The tile of one game; `gameType` is the name of an EnumGameType.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string gameType
    property string picture: "games/" + gameType

    height: 219
    width: 204

    Picture {
        anchors.fill: parent
        source: root.picture
        scale: root.hovered ? 1.04 : 1
        Behavior on scale  {
            NumberAnimation {
                duration: 120
            }
        }
    }
}
