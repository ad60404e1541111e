import QtQuick
import app.ui.controls

LoadingProgress {
    Rectangle {
        id: background

        anchors.fill: parent
        color: Theme.dim
        z: -1

        InputBlocker {
        }
    }
}
