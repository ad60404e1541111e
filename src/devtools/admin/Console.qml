// Drawn over everything but the loading overlay, so that the log stays readable over any popup.
import QtQuick
import engine
import app.ui.controls

Canvas {
    height: Theme.stageHeight
    sortingLayer: Layer.Default
    sortingOrder: 29000
    width: Theme.stageWidth

    Rectangle {
        id: consoleWindow

        border.color: Theme.line
        color: "#e60d0b26"
        height: parent.height - 40
        radius: 8
        width: parent.width - 40
        x: 20
        y: 20

        Rectangle {
            id: titleBar

            color: Theme.plum
            height: 36
            radius: 8
            width: parent.width

            Label {
                anchors.centerIn: parent
                size: Theme.fontSmall
                text: "Console"
            }
            DragHandler {
                target: consoleWindow
            }
        }
        ListView {
            id: logList

            anchors.bottom: controls.top
            anchors.bottomMargin: 8
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: titleBar.bottom
            anchors.topMargin: 6
            clip: true
            onCountChanged: positionViewAtEnd()

            delegate: Text {
                color: modelData.colour
                font.family: "monospace"
                // Some twenty lines of the log at once, in a window laid out for a screen 720 high.
                font.pixelSize: 18
                text: modelData.text
                width: ListView.view.width
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: controls

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.left: parent.left
            anchors.leftMargin: 10
            spacing: 10

            Button {
                id: buttonClear

                height: 44
                text: "Clear"
                width: 140
            }
            Button {
                id: buttonCloseConsole

                height: 44
                text: "Close"
                variant: "violet"
                width: 140
            }
            Switch {
                id: toggleCollapse

                text: "Collapse"
            }
        }
    }
}
