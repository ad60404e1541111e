import QtQuick
import engine
import app.ui.controls

Canvas {
    height: 30
    width: 124
    x: 3.94
    y: 2.15

    Pill {
        anchors.fill: parent
    }
    Icon {
        color: Theme.amber
        name: "signal"
        size: 18
        x: 10
        y: 6
    }
    Label {
        id: pingText

        anchors.fill: parent
        anchors.leftMargin: 30
        bold: true
        centered: true
        color: Theme.amber
        size: Theme.fontSmall
    }
}
