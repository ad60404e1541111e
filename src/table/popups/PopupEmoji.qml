import QtQuick
import app.ui.controls

Item {
    height: Theme.stageHeight
    width: Theme.stageWidth

    TapArea {
        id: buttonModal
        anchors.fill: parent
    }
    Panel {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 74
        height: 372
        width: 440
        x: 8

        Shadow {
        }
        InputBlocker {
        }
        Grid {
            id: grid
            anchors.centerIn: parent
            columns: 6
            opacity: enabled ? 1 : Theme.disabledOpacity
        }
    }
}
