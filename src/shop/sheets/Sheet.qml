// The light window of a stood-in store, so that it is not taken for one of the game's own.
import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    default property alias contents: body.data
    property int sheetHeight: 400
    property string acceptText
    readonly property color ink: "#1f1b3a"
    readonly property color inkMuted: "#5f5a7d"
    property alias logo: logo
    property alias note: note

    height: Theme.stageHeight
    width: Theme.stageWidth

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        InputBlocker {
        }
    }
    Rectangle {
        id: modalWindow

        anchors.centerIn: parent
        color: "#f8f7fd"
        height: root.sheetHeight
        radius: 20
        width: 640

        Shadow {
        }
        Picture {
            id: logo

            height: 56
            source: "shop/logo_GPY"
            width: 180
            x: 24
            y: 16
        }
        Label {
            id: note

            color: root.inkMuted
            height: logo.height
            horizontalAlignment: Text.AlignRight
            size: Theme.fontSmall
            width: parent.width - x - 28
            wrap: true
            x: 260
            y: logo.y
        }
        Rectangle {
            color: "#dcd8ee"
            height: 1
            width: parent.width
            y: 86
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.margins: 28
            anchors.topMargin: 106
        }
        Row {
            anchors.bottom: body.bottom
            anchors.right: body.right
            spacing: Theme.gap

            Button {
                id: buttonClose

                text: qsTrId("Generic006")
                variant: "violet"
                width: 200
            }
            Button {
                id: buttonAccept

                text: root.acceptText
                variant: "green"
                width: body.width - buttonClose.width - Theme.gap
            }
        }
    }
}
