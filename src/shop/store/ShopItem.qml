import QtQuick
import engine
import app.ui.controls
import shop.store

Card {
    id: root

    height: vipOffer.visible ? 358 : 278
    lit: hotItem.visible
    width: parent && parent.cellWidth ? parent.cellWidth : 224

    GoodsView {
        id: goods

        glow: root.lit ? "#a0ffb43c" : "#90a23cff"
        width: parent.width
        y: 8
    }
    Picture {
        id: hotItem

        height: 26
        keepAspect: false
        source: "menu/ribbon_left_orange"
        width: 76
        x: -3
        y: 14

        Label {
            bold: true
            centered: true
            height: parent.height
            size: Theme.fontTiny
            text: qsTrId("ShopHot")
            width: parent.width - 12
        }
    }
    Icon {
        id: dcbLeft

        color: Theme.sapphire
        name: "phone"
        size: 22
        x: 8
        y: hotItem.visible ? 48 : 14
    }
    Label {
        id: note

        centered: true
        color: Theme.textMuted
        size: Theme.fontTiny
        width: parent.width
        y: 193
    }
    Well {
        id: vipOffer

        height: 78
        width: parent.width - 2 * x
        x: 10
        y: 216

        Picture {
            id: chipImageChipVip

            anchors.verticalCenter: parent.verticalCenter
            height: 52
            width: 62
            x: 2
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 4
            x: 68

            Label {
                id: bonusPercentTextVip

                bold: true
                color: "#00E0FF"
                size: Theme.fontTiny
            }
            Label {
                id: chipBeforeChipVip

                color: Theme.textMuted
                font.strikeout: true
                size: Theme.fontTiny
            }
            Label {
                id: chipAfterChipVip

                bold: true
                color: Theme.goldLight
                fit: true
                size: 17
                width: parent.width
            }
            Label {
                id: chipPerMChipVip

                color: Theme.textMuted
                size: Theme.fontTiny
                width: parent.width
            }
        }
    }
    Button {
        id: buttonBuy

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        height: 50
        variant: "green"
        width: parent.width - 2 * x
        x: 10
    }
}
