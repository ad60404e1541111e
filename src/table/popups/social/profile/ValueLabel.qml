// The value of a ValueRow.
import QtQuick
import app.ui.controls

Label {
    bold: true
    color: Theme.goldLight
    fit: true
    height: 30
    size: Theme.fontBody + 2
    width: parent.width - x - Theme.gap
    x: 66
    y: 25
}
