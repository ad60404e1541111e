import QtQuick
import app.ui.controls
import shop.store

PopupFrame {
    title.text: qsTrId("ShopPurchased")

    EmptyNotice {
        picture: "menu/inventory"
        text: qsTrId("ShopNoItems")
    }
}
