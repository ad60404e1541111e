// One side of a transfer: picture, name, id and chips.
import QtQuick
import app.ui.controls

Card {
    height: 270
    width: 290

    Avatar {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        y: 20
    }
    Label {
        id: playerName
        bold: true
        centered: true
        fit: true
        height: 32
        size: Theme.fontLarge
        width: parent.width - 24
        x: 12
        y: 146
    }
    Label {
        id: playerId
        centered: true
        color: Theme.textMuted
        fit: true
        height: 24
        size: Theme.fontSmall
        width: parent.width - 24
        x: 12
        y: 178
    }
    Pill {
        height: 40
        width: parent.width - 32
        x: 16
        y: 212
        Amount {
            id: playerChips
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            centered: true
        }
    }
}
