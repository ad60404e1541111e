import QtQuick
import app.ui.controls

TapArea {
    id: root

    checkable: true
    height: 52
    width: 139

    RowBackground {
        anchors.fill: parent
        lit: root.checked
    }
    Label {
        id: textValue
        anchors.fill: parent
        bold: true
        centered: true
        color: root.checked ? Theme.goldLight : Theme.text
        font.letterSpacing: 4
        size: 26
    }
    Heading {
        id: textSpecial
        anchors.fill: parent
        anchors.margins: 8
        size: 20
    }
}
