// A modal window; the stage around it shows as it is and takes no taps. Children go into the area under the
// title.
import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    default property alias contents: body.data
    property int windowWidth: 640
    property int windowHeight: 420
    property int padding: 28
    property bool closable: true
    property alias modalWindow: modalWindow
    property alias title: title
    property alias buttonClose: buttonClose
    property alias body: body

    height: Theme.stageHeight
    width: Theme.stageWidth

    InputBlocker {
        id: outside
    }
    Item {
        id: modalWindow

        height: root.windowHeight
        width: root.windowWidth
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2) + 10

        Shadow {
        }
        InputBlocker {
        }
        Picture {
            anchors.fill: parent
            border: 56
            source: "ui/window"
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.margins: root.padding
            anchors.topMargin: plaque.visible ? 52 : root.padding
        }
        Picture {
            id: plaque

            anchors.horizontalCenter: parent.horizontalCenter
            border: 31
            height: 64
            source: "ui/plaque"
            visible: title.text !== ""
            width: Math.min(root.windowWidth - 130, 2 * Math.round(Math.max(130, title.implicitWidth / 2 + 56)))
            y: -26

            Heading {
                id: title

                anchors.fill: parent
                anchors.leftMargin: 36
                anchors.rightMargin: 36
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
                size: 28
            }
        }
        IconButton {
            id: buttonClose

            iconName: "close"
            variant: "red"
            visible: root.closable
            x: parent.width - 38
            y: -14
        }
    }
}
