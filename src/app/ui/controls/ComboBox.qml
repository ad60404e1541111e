// A drop-down over a list of texts.
import QtQuick
import QtQuick.Templates as T
import engine
import app.ui.controls

T.ComboBox {
    id: root

    property int size: Theme.fontBody
    property int visibleRows: 6

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: 48
    implicitWidth: 240
    leftPadding: 16
    opacity: enabled ? 1 : Theme.disabledOpacity
    rightPadding: 42

    background: Well {
        lit: root.down || root.hovered

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            name: root.down ? "chevron_up" : "chevron_down"
            size: 20
            x: parent.width - 34
        }
    }
    contentItem: Label {
        fit: true
        size: root.size
        text: root.displayText
    }
    delegate: T.ItemDelegate {
        id: row

        required property int index

        height: Theme.target
        hoverEnabled: true
        leftPadding: 12
        rightPadding: 12
        width: ListView.view.width

        background: RowBackground {
            visible: row.hovered
        }
        contentItem: Label {
            bold: row.index === root.currentIndex
            color: bold ? Theme.gold : Theme.text
            fit: true
            size: root.size
            text: root.textAt(row.index)
        }
    }

    // A popup lives outside the stage, so it has to repeat the stage's scale itself.
    popup: T.Popup {
        id: dropDown

        property real zoom: 1

        height: sheet.height * zoom
        margins: 4
        width: sheet.width * zoom
        y: root.height + 2

        onAboutToShow: zoom = root.mapToItem(null, 1, 0).x - root.mapToItem(null, 0, 0).x

        contentItem: Item {
            Panel {
                id: sheet

                height: Math.min(root.count, root.visibleRows) * Theme.target + 12
                scale: dropDown.zoom
                transformOrigin: Item.TopLeft
                width: root.width

                ListView {
                    anchors.fill: parent
                    anchors.margins: 6
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    currentIndex: root.currentIndex
                    highlightMoveDuration: 0
                    model: dropDown.visible ? root.delegateModel : null

                    T.ScrollBar.vertical: ScrollBar {
                    }
                }
            }
        }
    }
}
