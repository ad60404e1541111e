// A line of input.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

T.TextField {
    id: root

    property int size: Theme.fontBody

    color: enabled ? Theme.text : Theme.textFaint
    font.family: Theme.bodyFont
    font.pixelSize: size
    implicitHeight: 48
    implicitWidth: 280
    leftPadding: 16
    rightPadding: 16
    selectByMouse: true
    selectedTextColor: Theme.text
    selectionColor: Theme.violet
    verticalAlignment: Text.AlignVCenter

    background: Well {
        lit: root.activeFocus

        Label {
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            color: Theme.textFaint
            horizontalAlignment: root.horizontalAlignment
            size: root.size
            text: root.placeholderText
            visible: !root.length && !root.preeditText
        }
    }
}
