// One of several pictured choices. Its children are the picture, above the caption.
import QtQuick
import QtQuick.Templates as T
import engine
import app.ui.controls

T.AbstractButton {
    id: root

    default property alias contents: stage.data
    property alias note: note.text

    checkable: true
    focusPolicy: Qt.NoFocus

    Card {
        anchors.fill: parent
        lit: root.checked
    }
    Item {
        id: stage
        anchors.bottom: caption.top
        anchors.margins: Theme.gap
        anchors.top: parent.top
        width: parent.width - 2 * x
        x: Theme.gap
    }
    Label {
        id: caption
        anchors.bottom: note.top
        bold: true
        centered: true
        color: root.checked ? Theme.goldLight : Theme.text
        fit: true
        height: 28
        size: 21
        text: root.text
        width: stage.width
        x: stage.x
    }
    Label {
        id: note
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        centered: true
        color: Theme.textMuted
        height: text ? 44 : 0
        size: Theme.fontSmall
        width: stage.width
        wrap: true
        x: stage.x
    }
    Picture {
        height: 32
        source: "signs/correctgreen"
        visible: root.checked
        width: 32
        x: parent.width - 24
        y: -8
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
