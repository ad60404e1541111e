import QtQuick
import engine
import app.ui.controls
import app.ui.loading

PopupFrame {
    title.text: qsTrId("GiftTitle")
    windowHeight: 500
    windowWidth: 760

    Card {
        id: gift

        height: parent.height
        lit: btnDailyGift.enabled
        width: 400

        Picture {
            anchors.centerIn: box
            height: width
            source: "effects/rays"
            tint: gift.lit ? "#d0ffc247" : "#40ffc247"
            width: 330
        }
        Label {
            bold: true
            centered: true
            size: Theme.fontLarge
            text: qsTrId("GiftDaily")
            width: parent.width
            y: 18
        }
        Picture {
            id: box

            anchors.horizontalCenter: parent.horizontalCenter
            height: width
            source: "menu/gift"
            width: 210
            y: 62
        }
        Label {
            id: countDown

            bold: true
            centered: true
            color: gift.lit ? Theme.emerald : Theme.gold
            height: 50
            size: 34
            width: parent.width
            y: 280
        }
        Button {
            id: btnDailyGift

            anchors.horizontalCenter: parent.horizontalCenter
            height: 62
            iconName: "gift"
            text: qsTrId("GiftCollect")
            variant: "green"
            width: 280
            y: 338
        }
    }
    Card {
        anchors.right: parent.right
        height: parent.height
        width: parent.width - gift.width - Theme.gapLarge

        Label {
            bold: true
            centered: true
            size: Theme.fontLarge
            text: qsTrId("GiftVideo")
            width: parent.width
            y: 18
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 180
            opacity: btnWatchVideo.enabled ? 1 : 0.6
            source: "shop/shop5"
            width: 220
            y: 80
        }
        Label {
            centered: true
            color: Theme.textMuted
            fit: true
            height: 50
            text: btnWatchVideo.enabled ? qsTrId("GiftVideoHint") : qsTrId("GiftNoVideo")
            width: parent.width - 2 * x
            x: Theme.gap
            y: 280
        }
        Button {
            id: btnWatchVideo

            anchors.horizontalCenter: parent.horizontalCenter
            height: 62
            iconName: "play"
            text: qsTrId("GiftWatch")
            variant: "blue"
            width: 220
            y: 338
        }
    }
    LoadingCircle {
        id: loadingProgress
    }
}
