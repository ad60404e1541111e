import QtQuick
import engine
import app.ui.controls
import shop.sheets

Sheet {
    id: root

    property string logoName: "shop/logo_GPY"

    acceptText: qsTrId("SheetBuy")
    logo.source: logoName
    note.text: qsTrId("SheetNoMoney")
    sheetHeight: 350

    Picture {
        height: width
        source: "brand/icon"
        width: 130
    }
    Column {
        spacing: Theme.gapSmall
        width: parent.width - x
        x: 156
        y: 8

        Label {
            color: root.inkMuted
            text: "Zorvella"
        }
        Label {
            id: itemTitle

            bold: true
            color: root.ink
            fit: true
            size: 26
            width: parent.width
        }
        Label {
            id: price

            bold: true
            color: "#11824a"
            size: 34
        }
    }
}
