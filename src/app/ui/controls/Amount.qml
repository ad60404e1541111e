// A sum of money after the sign of its currency. Given a width, the figure shrinks to fit.
import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    // chip, gold or vip
    property string currency: "chip"
    property int size: Theme.fontBody
    property bool centered: false
    property alias text: label.text
    property alias color: label.color
    property alias label: label
    property alias sign: sign
    readonly property int signRoom: sign.width + Theme.gapSmall

    implicitHeight: sign.height
    implicitWidth: signRoom + Math.ceil(metrics.advanceWidth) + 1

    TextMetrics {
        id: metrics

        font: label.font
        text: label.text
    }
    Picture {
        id: sign

        anchors.verticalCenter: parent.verticalCenter
        height: width
        source: "currency/" + root.currency
        width: Math.round(root.size * 1.4)
        x: root.centered ? Math.round((label.width - label.contentWidth) / 2) : 0
    }
    Label {
        id: label

        bold: true
        color: Theme.goldLight
        fit: true
        height: root.height
        size: root.size
        width: root.width - root.signRoom
        x: sign.x + root.signRoom
    }
}
