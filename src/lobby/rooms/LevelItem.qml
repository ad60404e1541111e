import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property bool isVip
    // Whether this is the player's own level.
    property bool isOwn
    property color chipColor: "white"

    height: 204
    opacity: enabled ? 1 : Theme.disabledOpacity
    width: 162

    Card {
        anchors.fill: parent
        lit: root.isOwn || root.hovered
    }
    Picture {
        anchors.centerIn: levelBadge
        height: 156
        opacity: 0.55
        source: "effects/glow"
        tint: root.chipColor
        width: 156
    }
    Picture {
        id: levelBadge
        anchors.horizontalCenter: parent.horizontalCenter
        height: 104
        width: 104
        y: 8
    }
    Heading {
        id: levelText
        height: 28
        size: 21
        width: parent.width - 16
        x: 8
        y: 110
    }
    Label {
        centered: true
        color: Theme.textMuted
        size: Theme.fontTiny
        text: qsTrId("LobbyMinBuyIn")
        width: parent.width
        y: 138
    }
    Pill {
        height: 34
        width: parent.width - 24
        x: 12
        y: 159
        Amount {
            id: buyText
            anchors.fill: parent
            centered: true
            color: root.isVip ? Theme.goldLight : Theme.text
            size: Theme.fontBody
        }
    }
    Picture {
        height: 42
        source: "currency/vip"
        visible: root.isVip
        width: 42
        x: parent.width - 46
        y: 5
    }
    Badge {
        text: qsTrId("LobbyYou")
        visible: root.isOwn
        x: 7
        y: 8
    }
}
