// A check box, with an optional caption after it.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

T.CheckBox {
    id: root

    property int size: Theme.fontBody

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: Theme.target
    implicitWidth: implicitContentWidth

    contentItem: ToggleFace {
        control: root
        mark: "check"
    }
}
