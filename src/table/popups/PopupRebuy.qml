import QtQuick
import engine
import app.ui.controls

PopupFrame {
    id: root

    property string currency: "chip"

    component Refill: Card {
        property alias caption: caption.text
        property alias picture: picture.source

        height: 236
        width: 232

        Label {
            id: caption
            bold: true
            centered: true
            color: Theme.textMuted
            size: Theme.fontSmall
            width: parent.width
            y: 12
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            height: 135
            width: 165
            y: 26
        }
    }
    component Price: Button {
        size: Theme.fontLarge
        variant: "green"
        width: 204
        x: 14
        y: 168
    }

    closable: false
    title.text: "REBUY"
    windowHeight: btnStand.visible ? 470 : 400
    windowWidth: 680

    Label {
        bold: true
        centered: true
        fit: true
        size: Theme.fontLarge
        text: qsTrId("RebuyPrompt")
        width: parent.width
        y: 4
    }
    Label {
        id: roomTitle
        centered: true
        color: Theme.textMuted
        size: Theme.fontSmall
        width: parent.width
        y: 38
    }
    Refill {
        caption: "MIN"
        picture: root.currency === "gold" ? "shop/shop_gold1" : "shop/shop2"
        y: 76

        Price {
            id: btnBuyMin
        }
    }
    Item {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        height: 112
        width: 112
        y: 138

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            antialiasing: true
            border.color: Theme.line
            border.width: 6
            color: Theme.night
            radius: width / 2
        }
        Picture {
            id: timerImage
            anchors.fill: parent
            fillMode: Picture.RadialDrain
            source: "ui/ring_gold"
        }
        Heading {
            id: seconds
            anchors.fill: parent
            size: 52
        }
    }
    Refill {
        anchors.right: parent.right
        caption: "MAX"
        picture: root.currency === "gold" ? "shop/shop_gold4" : "shop/shop7"
        y: 76

        Price {
            id: btnBuyMax
        }
    }
    Button {
        id: btnStand
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: "stand_up"
        text: qsTrId("BERDIRI")
        variant: "violet"
        width: 240
    }
}
