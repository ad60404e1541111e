import QtQuick
import engine
import app.ui.controls

RowBackground {
    id: root
    height: 84
    lit: buttonClaim.visible
    width: parent ? parent.width : 0

    Picture {
        id: acvImage
        height: 72
        width: 72
        x: 8
        y: 6
    }
    Spinner {
        id: loadingImage
        anchors.centerIn: acvImage
        height: 40
        width: 40
    }
    Label {
        id: acvTitle
        bold: true
        color: Theme.goldLight
        fit: true
        height: 28
        size: Theme.fontBody + 1
        width: (containerReward.visible ? containerReward.x : progressBar.x) - x - Theme.gap
        x: 90
        y: 8
    }
    Label {
        id: acvDescription
        color: Theme.textMuted
        fit: true
        height: 42
        size: Theme.fontSmall
        verticalAlignment: Text.AlignTop
        width: acvTitle.width
        wrap: true
        x: 90
        y: 37
    }
    Row {
        id: containerReward
        anchors.right: progressBar.left
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall
        y: 7

        RewardBox {
            caption: qsTrId("SocialReward")
            Amount {
                id: chipValueFreeText
                size: Theme.fontTiny + 1
                visible: text !== ""
                width: parent.width
            }
            Amount {
                id: vipFreeValueText
                currency: "vip"
                size: Theme.fontTiny
                visible: text !== ""
                width: parent.width
            }
        }
        RewardBox {
            caption: qsTrId("SocialRewardVip")
            captionColor: Theme.gold
            Amount {
                id: chipValueVipText
                size: Theme.fontTiny + 1
                visible: text !== ""
                width: parent.width
            }
            Amount {
                id: vipVipValueText
                currency: "vip"
                size: Theme.fontTiny
                visible: text !== ""
                width: parent.width
            }
        }
    }
    ProgressBar {
        id: progressBar
        height: 28
        variant: position < 1 ? "blue" : "green"
        width: 150
        x: root.width - 164
        y: 28
    }
    Button {
        id: buttonClaim
        anchors.centerIn: progressBar
        height: 52
        variant: "green"
        width: 150
    }
}
