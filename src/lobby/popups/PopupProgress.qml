import QtQuick
import app.ui.controls

PopupFrame {
    closable: false
    windowHeight: 250
    windowWidth: 620

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 68
        y: 14
    }
    Label {
        id: loadingText
        anchors.fill: parent
        anchors.topMargin: 92
        centered: true
        lineHeight: 1.2
        size: Theme.fontBody + 2
        wrap: true
    }
}
