import QtQuick
import engine
import app.ui.controls

RowBackground {
    id: root

    // The name of a Highlight.
    property string highlight

    component Cell: Label {
        centered: true
        fit: true
        height: root.height
        size: Theme.fontSmall + 1
    }

    height: 54
    lit: highlight === "Own"
    width: parent ? parent.width : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 9
        visible: root.highlight === "Best"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                color: "#906a55d8"
                position: 0
            }
            GradientStop {
                color: "#006a55d8"
                position: 0.7
            }
        }
    }
    Cell {
        id: textRank
        bold: true
        size: Theme.fontBody + 1
        width: 66
        x: 4
    }
    Avatar {
        id: portrait
        ring: root.lit || root.highlight === "Best" ? "gold" : "violet"
        width: 48
        x: 72
        y: 3
    }
    Label {
        id: textName
        bold: true
        height: 24
        size: Theme.fontBody - 1
        width: 150
        x: 128
        y: 4
    }
    Label {
        id: textLogin
        color: Theme.textMuted
        height: 20
        size: Theme.fontTiny
        width: 150
        x: 128
        y: 29
    }
    Picture {
        id: imageLevel
        height: 44
        width: 44
        x: 280
        y: 5
    }
    Label {
        id: textLevel
        height: 24
        size: Theme.fontSmall
        width: 160
        x: 330
        y: 4
    }
    Label {
        id: textChips
        color: Theme.goldLight
        fit: true
        height: 20
        size: Theme.fontTiny
        width: 160
        x: 330
        y: 29
    }
    Cell {
        id: textPlay
        width: 76
        x: 490
    }
    Cell {
        id: textWin
        width: 170
        x: 570
    }
    Heading {
        id: textScore
        height: root.height
        size: 24
        width: 100
        x: 744
    }
}
