import QtQuick
import app.ui.controls

Card {
    height: 106
    lit: true
    width: 212

    Label {
        id: title
        bold: true
        centered: true
        color: Theme.textMuted
        fit: true
        font.capitalization: Font.AllUppercase
        height: 24
        size: Theme.fontTiny
        width: parent.width - 20
        x: 10
        y: 6
    }
    Avatar {
        id: portrait
        width: 62
        x: 10
        y: 33
    }
    Label {
        id: username
        bold: true
        fit: true
        height: 26
        width: 122
        x: 80
        y: 37
    }
    Label {
        id: score
        bold: true
        color: Theme.goldLight
        fit: true
        height: 26
        size: Theme.fontSmall + 1
        width: 122
        x: 80
        y: 63
    }
}
