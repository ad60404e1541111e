// A slider of either orientation, with a gold knob.
import QtQuick
import QtQuick.Templates as T
import engine
import app.ui.controls

T.Slider {
    id: root

    readonly property int thickness: 16

    focusPolicy: Qt.NoFocus
    implicitHeight: horizontal ? Theme.target : 280
    implicitWidth: horizontal ? 280 : Theme.target
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: ProgressBar {
        anchors.centerIn: parent
        height: root.thickness
        rotation: root.horizontal ? 0 : -90
        value: (length * root.position + root.thickness) / width
        width: length + 2 * root.thickness

        readonly property real length: (root.horizontal ? root.width : root.height) - Theme.target
    }
    handle: Picture {
        height: Theme.target
        scale: root.pressed ? 1.1 : 1
        source: "ui/knob"
        width: Theme.target
        x: (root.width - width) * (root.horizontal ? root.visualPosition : 0.5)
        y: (root.height - height) * (root.horizontal ? 0.5 : root.visualPosition)
    }
}
