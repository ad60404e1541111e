import QtQuick
import engine
import app.ui.controls

Rectangle {
    anchors.fill: parent
    color: Theme.night

    InputBlocker {
    }
    Picture {
        height: 48
        source: "shop/logo_coda"
        width: 154
        x: pageArea.x
        y: 14
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        bold: true
        height: pageArea.y
        size: Theme.fontLarge
        text: qsTrId("ShopCheckout")
    }
    IconButton {
        id: buttonClose

        anchors.right: pageArea.right
        iconName: "close"
        variant: "red"
        y: 12
    }
    Item {
        id: pageArea

        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 76
    }
}
