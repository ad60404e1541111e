import QtQuick
import app.ui.controls

RowBackground {
    height: Math.max(column1.implicitHeight, column2.implicitHeight) + 28
    width: parent ? parent.width : 0

    Label {
        id: column1

        bold: true
        color: Theme.goldLight
        width: 170
        wrap: true
        x: 18
        y: 14
    }
    RichLabel {
        id: column2

        lineHeight: 1.1
        size: 18
        width: parent.width - x - 18
        x: 200
        y: 14
    }
}
