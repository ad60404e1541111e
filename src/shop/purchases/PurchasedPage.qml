import QtQuick
import app.ui.controls
import shop.store

Well {
    ScrollList {
        id: scrollRectInventory

        anchors.fill: parent
        anchors.bottomMargin: 72
        anchors.margins: 8
    }
    EmptyNotice {
        id: noItemPanel

        anchors.verticalCenterOffset: -30
        picture: "menu/inventory"
        text: qsTrId("ShopNoItems")
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: buttonRefresh

            height: 50
            iconName: "refresh"
            text: qsTrId("ShopRefresh")
            variant: "blue"
            width: 210
        }
        Button {
            id: buttonHistory

            height: 50
            iconName: "history"
            text: qsTrId("ShopHistory")
            variant: "violet"
            width: 210
        }
    }
}
