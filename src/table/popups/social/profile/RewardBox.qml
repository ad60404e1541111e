// What an achievement's step pays one kind of player.
import QtQuick
import app.ui.controls

Well {
    default property alias amounts: column.data
    property alias caption: label.text
    property alias captionColor: label.color

    height: 70
    width: 172

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16
        x: 10

        Label {
            id: label
            color: Theme.textFaint
            size: Theme.fontTiny
        }
    }
}
