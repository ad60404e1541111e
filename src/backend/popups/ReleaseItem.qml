import QtQuick
import app.ui.controls

RowBackground {
    height: txtInfo.y + txtInfo.height + 16
    width: parent ? parent.width : 0

    Label {
        id: txtVer

        bold: true
        color: Theme.gold
        size: Theme.fontLarge
        width: parent.width - 2 * x
        x: 18
        y: 12
    }
    Label {
        id: txtInfo

        lineHeight: 1.15
        width: txtVer.width
        wrap: true
        x: txtVer.x
        y: 46
    }
}
