import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: qsTrId("BuyShopTitle")
    windowHeight: 440
    windowWidth: 560

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 190
        width: 232

        Picture {
            anchors.centerIn: parent
            height: 260
            source: "effects/rays"
            tint: Qt.alpha(Theme.gold, 0.45)
            width: 260
        }
        Picture {
            id: imageChip
            anchors.fill: parent
            source: "shop/shop7"
        }
        Picture {
            id: imageVip
            anchors.fill: parent
            source: "shop/vip_pass"
        }
        Picture {
            id: imageGold
            anchors.fill: parent
            source: "shop/shop_gold4"
        }
    }
    Label {
        id: infoTitle
        centered: true
        fit: true
        height: 90
        size: Theme.fontLarge
        width: parent.width
        wrap: true
        lineHeight: 1.12
        y: 196
    }
    Button {
        id: btnBuyShop
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 62
        iconName: "shop"
        variant: "green"
        width: 300
    }
}
