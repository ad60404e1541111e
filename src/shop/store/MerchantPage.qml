import QtQuick
import app.ui.controls
import shop.store

Item {
    component Channel: Tab {
        height: 58
        variant: checked ? "blue" : "ghost"
        width: 190
    }
    component Jump: Button {
        height: 46
        variant: "violet"
        width: 128
    }

    // Level with the shop's top tabs.
    Row {
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: 152
        spacing: Theme.gapSmall

        Jump {
            id: btnChip

            picture: "currency/chip"
            text: qsTrId("ShopChips")
        }
        Jump {
            id: btnVip

            picture: "currency/vip"
            text: "VIP"
        }
        Jump {
            id: btnGold

            picture: "currency/gold"
            text: qsTrId("ShopGolds")
        }
    }
    Column {
        id: toggleGroupLeft

        spacing: Theme.gapSmall

        Channel {
            id: tabGooglePlay

            iconName: "gamepad"
            text: "Google Play"
        }
        Channel {
            id: tabFacebook

            iconName: "friends"
            text: "Facebook"
        }
        Channel {
            id: tabPulsa

            iconName: "phone"
            text: "Pulsa"
        }
        Channel {
            id: tabWallet

            iconName: "wallet"
            text: qsTrId("ShopWallet")
        }
        Channel {
            id: tabBank

            iconName: "bank"
            text: qsTrId("ShopBank")
        }
        Channel {
            id: tabStore

            iconName: "store"
            text: qsTrId("ShopStore")
        }
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        centered: true
        color: Theme.textMuted
        size: Theme.fontTiny
        text: qsTrId("SheetNoMoney")
        visible: toggleGroupLeft.visible
        width: toggleGroupLeft.width
        wrap: true
    }
    Well {
        anchors.fill: parent
        anchors.leftMargin: toggleGroupLeft.visible ? 202 : 0

        ScrollList {
            id: scrollRectShop

            anchors.fill: parent
            anchors.margins: 6
            spacing: Theme.gap

            ShopSection {
                id: chipContainer

                currency: "currency/chip"
                title: qsTrId("ShopChips")
            }
            ShopSection {
                id: vipContainer

                currency: "currency/vip"
                title: "VIP PASS"
            }
            ShopSection {
                id: goldContainer

                currency: "currency/gold"
                title: qsTrId("ShopGoldsSection")
            }
        }
        EmptyNotice {
            id: noOffers

            picture: "menu/shop"
            text: qsTrId("ShopEmpty")
        }
    }
}
