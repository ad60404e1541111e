// One of several choices; those with the same parent exclude each other.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

T.RadioButton {
    id: root

    property int size: Theme.fontBody

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: Theme.target
    implicitWidth: implicitContentWidth

    contentItem: ToggleFace {
        control: root
        mark: "radio"
    }
}
