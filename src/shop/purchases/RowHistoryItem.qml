import QtQuick
import engine
import app.ui.controls

RowBackground {
    id: root

    height: columnChips.text || columnGolds.text || columnVip.text ? 122 : 70
    width: parent ? parent.width : 0

    component Cell: Label {
        color: Theme.textMuted
        height: 70
        lineHeight: 1.15
        size: Theme.fontSmall
    }
    component Change: Item {
        property alias text: label.text
        property string currency

        height: 44
        visible: text !== ""
        width: 300

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            height: width
            source: "currency/" + parent.currency
            width: 30
        }
        Label {
            id: label

            color: Theme.textMuted
            height: parent.height
            size: Theme.fontSmall
            width: parent.width - x
            x: 40
        }
    }

    Picture {
        id: logo

        anchors.verticalCenter: parent.verticalCenter
        height: 46
        width: 148
        x: 14
    }
    Cell {
        id: columnItem

        bold: true
        color: Theme.goldLight
        size: 18
        width: 390
        x: 182
    }
    Cell {
        id: columnOrder

        color: Theme.textFaint
        width: 220
        x: 584
    }
    Cell {
        id: columnDate

        width: 180
        x: 816
    }
    Cell {
        id: columnStatus

        bold: true
        color: text.startsWith("SUCCESS") ? Theme.emerald : Theme.amber
        horizontalAlignment: Text.AlignRight
        width: root.width - x - 18
        x: 1000
    }
    Row {
        x: columnItem.x
        y: 70

        Change {
            id: columnChips

            currency: "chip"
        }
        Change {
            id: columnGolds

            currency: "gold"
        }
        Change {
            id: columnVip

            currency: "vip"
        }
    }
}
