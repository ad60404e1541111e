// The mark and caption of a switch, check box or radio button.
import QtQuick
import QtQuick.Templates as T
import engine
import app.ui.controls

Item {
    id: root

    required property T.AbstractButton control
    property string mark
    property int markWidth: 32
    property int markHeight: 32

    implicitWidth: markWidth + (control.text ? 10 + caption.implicitWidth : 12)
    opacity: enabled ? 1 : Theme.disabledOpacity

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        height: root.markHeight
        source: "ui/" + root.mark + (root.control.checked ? "_on" : "_off")
        width: root.markWidth
    }
    Label {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: root.markWidth + 10
        color: root.control.hovered && enabled ? Theme.goldLight : Theme.text
        fit: true
        size: root.control.size
        text: root.control.text
    }
}
