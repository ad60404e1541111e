// One line of the settings: a glyph or picture and a caption, then a switch when checkable or else an arrow.
import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string iconName
    property string picture
    property bool chosen: false
    property color color: Theme.gold

    height: 68
    pressedScale: 0.98
    width: 336

    RowBackground {
        anchors.fill: parent
        lit: root.chosen
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        color: root.color
        name: root.iconName
        size: 30
        x: 20
    }
    Picture {
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        source: root.picture
        width: 40
        x: 15
    }
    Label {
        anchors.left: parent.left
        anchors.leftMargin: 68
        anchors.right: mark.left
        bold: true
        color: root.hovered ? Theme.goldLight : Theme.text
        fit: true
        font.capitalization: Font.AllUppercase
        height: parent.height
        size: 17
        text: root.text
    }
    Picture {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        height: root.checkable ? 38 : 24
        source: root.checkable ? (root.checked ? "ui/switch_on" : "ui/switch_off") : root.chosen ? "signs/correctgreen" : "icons/chevron_right"
        tint: root.checkable || root.chosen ? "white" : Theme.textFaint
        width: root.checkable ? 72 : 24
    }
}
