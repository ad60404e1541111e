import QtQuick
import engine
import app.ui.controls
import shop.store

PopupFrame {
    title.text: qsTrId("ShopConfirm")
    windowHeight: 550
    windowWidth: 600

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: width
        source: "effects/rays"
        tint: "#70ffc247"
        width: 330
        y: -50
    }
    GoodsView {
        id: goods

        width: parent.width
        zoom: 1.6
    }
    Well {
        height: 80
        width: parent.width
        y: 312

        Picture {
            id: dcbImage

            height: 56
            width: 180
            x: Theme.gap
            y: Theme.gap
        }
        Label {
            id: labelPrice

            bold: true
            fit: true
            height: parent.height
            horizontalAlignment: Text.AlignRight
            size: 34
            width: parent.width - x - 22
            x: 210
        }
    }
    Button {
        id: btnCancel

        anchors.bottom: parent.bottom
        height: 60
        text: qsTrId("Generic006")
        variant: "violet"
        width: 200
    }
    Button {
        id: btnBuy

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: 60
        iconName: "bag"
        text: qsTrId("ShopBuy")
        variant: "green"
        width: parent.width - btnCancel.width - Theme.gap
    }
}
