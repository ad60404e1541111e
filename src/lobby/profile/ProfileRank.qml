import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    height: 56
    width: 126

    Pill {
        anchors.verticalCenter: parent.verticalCenter
        border.color: root.hovered ? Theme.gold : Theme.goldDark
        height: 44
        width: parent.width - x
        x: 14
    }
    Picture {
        height: 56
        source: "menu/trophy"
        width: 56
        x: -6
    }
    Spinner {
        id: loadingCircle
        width: 28
        x: 68
        y: 14
    }
    Label {
        id: textRank
        bold: true
        centered: true
        color: Theme.goldLight
        fit: true
        height: parent.height
        size: Theme.fontBody + 1
        width: upperArrow.visible || bottomArrow.visible ? 54 : 70
        x: 46
    }
    Icon {
        id: upperArrow
        color: Theme.emerald
        name: "triangle_up"
        size: 18
        x: 101
        y: 23
    }
    Icon {
        id: bottomArrow
        color: Theme.ruby
        name: "triangle_down"
        size: 18
        x: 101
        y: 15
    }
}
