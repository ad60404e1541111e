import QtQuick
import engine
import app.ui.controls

Card {
    id: root

    readonly property color ink: checkImage.visible ? "#c5c5c5" : "white"

    height: 176
    lit: btnClaim.enabled
    width: 250

    Picture {
        anchors.centerIn: heap
        height: width
        source: "effects/glow"
        tint: "#c0ffd873"
        visible: root.lit
        width: 150
    }
    Picture {
        id: heap

        height: btnClaim.visible ? 100 : 118
        opacity: checkImage.visible ? 0.35 : 1
        width: 112
        x: 6
        y: btnClaim.visible ? 16 : 28
    }
    Picture {
        id: checkImage

        anchors.centerIn: heap
        height: width
        source: "signs/correctgreen"
        width: 52
    }
    Column {
        anchors.verticalCenter: heap.verticalCenter
        spacing: 4
        width: root.width - x - 10
        x: 124

        Label {
            id: labelDay

            bold: true
            color: root.lit ? Theme.gold : Theme.textMuted
        }
        Label {
            id: labelChips

            bold: true
            color: root.ink
            fit: true
            size: 26
            width: parent.width
        }
        Label {
            id: labelVipChips

            bold: true
            color: checkImage.visible ? Theme.textFaint : "#00E0FF"
            fit: true
            size: Theme.fontSmall
            width: parent.width
        }
    }
    Button {
        id: btnClaim

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        height: 46
        text: enabled ? qsTrId("BonusClaim") : qsTrId("BonusClaimed")
        variant: "green"
        width: root.width - 2 * x
        x: 14
    }
}
