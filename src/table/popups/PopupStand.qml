import QtQuick
import app.ui.controls

TapArea {
    id: root

    // Raised onto the felt's lower rail, between the seats' opened tiles and the table's own hand along the
    // bottom, both of which must stay in sight.
    property bool raised: false

    height: raised ? 54 : 76
    width: 620
    x: (Theme.stageWidth - width) / 2
    y: raised ? 518 : Theme.stageHeight - height - Theme.gap

    Panel {
        anchors.fill: parent
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.gold
        name: "seat"
        size: 38
        x: 26
    }
    Label {
        id: infoText
        anchors.fill: parent
        anchors.leftMargin: 76
        anchors.rightMargin: 76
        bold: true
        centered: true
        fit: true
        opacity: root.enabled ? 1 : Theme.disabledOpacity
        size: 21
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.emerald
        name: "play"
        size: 34
        visible: root.enabled
        x: parent.width - 60
    }
    Spinner {
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        running: visible
        visible: !root.enabled
        width: 40
        x: parent.width - 64
    }
}
