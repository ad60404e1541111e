import QtQuick
import app.ui.controls
import app.ui.loading
import shop.purchases
import shop.store

PopupFrame {
    id: root

    title.text: qsTrId("ShopTitle")
    windowHeight: 650
    windowWidth: 1220

    Row {
        id: toggleGroupTop

        spacing: Theme.gapSmall

        Tab {
            id: tabMerchant

            iconName: "shop"
            text: qsTrId("ShopMerchant")
            width: 190
        }
        Tab {
            id: tabPurchased

            iconName: "inventory"
            text: qsTrId("ShopPurchased")
            width: 190
        }
        Tab {
            id: tabHistory

            iconName: "history"
            text: qsTrId("ShopHistory")
            width: 190
        }
    }
    Button {
        id: buttonSupport

        anchors.right: parent.right
        height: 46
        iconName: "support"
        text: qsTrId("ShopSupport")
        variant: "ghost"
        width: 140
        y: 1
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: 59

        MerchantPage {
            id: contentMerchant

            anchors.fill: parent
        }
        PurchasedPage {
            id: contentPurchased

            anchors.fill: parent
        }
        HistoryPage {
            id: contentHistory

            anchors.fill: parent
        }
        LoadingProgress {
            id: catalogueProgress
        }
    }
    Rectangle {
        id: buyProgress

        anchors.fill: parent
        anchors.margins: -Theme.gapSmall
        color: Theme.dim
        radius: Theme.radius

        InputBlocker {
        }
        Panel {
            anchors.centerIn: parent
            height: 240
            width: 480

            Heading {
                id: progressTitle

                height: 50
                size: 28
                width: parent.width - 2 * x
                x: Theme.gapLarge
                y: 20
            }
            Spinner {
                anchors.centerIn: parent
            }
            Label {
                id: progressText

                centered: true
                width: parent.width
                y: 174
            }
        }
    }
}
