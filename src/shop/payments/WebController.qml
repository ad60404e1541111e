import QtQuick
import app.ui.controls

Item {
    anchors.fill: parent

    InputBlocker {
    }
}
