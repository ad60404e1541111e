// One line of the table of daily limits.
import QtQuick
import engine
import app.ui.controls

RowBackground {
    height: 35
    width: parent ? parent.width : 0

    Picture {
        id: badge
        height: 32
        width: 32
        x: 12
        y: 1
    }
    Label {
        id: levelName
        bold: true
        height: parent.height
        size: Theme.fontSmall + 1
        width: 190
        x: 56
    }
    Label {
        id: limit
        bold: true
        color: Theme.goldLight
        height: parent.height
        horizontalAlignment: Text.AlignRight
        width: 110
        x: 250
    }
    Label {
        color: Theme.textMuted
        height: parent.height
        size: Theme.fontTiny
        text: "/HARI"
        x: 368
    }
}
