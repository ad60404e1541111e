import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    // Everything grows with it.
    property real zoom: 1
    property color glow: "#90a23cff"
    // Whether the caption is the amount before the bonus.
    property bool struck: false
    // A VIP pass's length.
    property int days: 0

    height: 186 * zoom

    Picture {
        anchors.centerIn: goodsImage
        height: 190 * root.zoom
        keepAspect: false
        source: "effects/glow"
        tint: root.glow
        width: 220 * root.zoom
    }
    Picture {
        id: goodsImage

        anchors.horizontalCenter: parent.horizontalCenter
        height: 136 * root.zoom
        width: 166 * root.zoom
    }
    Label {
        id: caption

        bold: !root.struck
        centered: true
        color: root.struck ? Theme.textMuted : Theme.text
        fit: true
        font.strikeout: root.struck
        height: 20 * root.zoom
        size: Theme.fontSmall * root.zoom
        width: parent.width - 2 * x
        x: Theme.gapSmall
        y: 132 * root.zoom
    }
    Heading {
        id: amount

        height: 36 * root.zoom
        size: 26 * root.zoom
        width: parent.width - 2 * x
        x: Theme.gapSmall
        y: 150 * root.zoom
    }
    Picture {
        height: width
        source: "ui/round_red"
        visible: root.days > 0
        width: 64 * root.zoom
        x: parent.width / 2 + 42 * root.zoom
        y: 64 * root.zoom

        Label {
            bold: true
            centered: true
            size: 25 * root.zoom
            text: root.days
            width: parent.width
            y: 6 * root.zoom
        }
        Label {
            bold: true
            centered: true
            size: Theme.fontTiny * root.zoom
            text: qsTrId("Generic009")
            width: parent.width
            y: 32 * root.zoom
        }
    }
    Picture {
        id: bonusPercent

        height: width
        rotation: 10
        source: "ui/round_green"
        width: 60 * root.zoom
        x: parent.width / 2 + 48 * root.zoom
        y: 2

        Label {
            id: bonusPercentText

            anchors.fill: parent
            anchors.bottomMargin: 4
            bold: true
            centered: true
            size: 16 * root.zoom
            style: Text.Raised
            styleColor: "#80000000"
        }
    }
}
