// A button that draws nothing itself. Its children, if any, sink while it is held.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: root

    default property alias contents: face.data
    property real pressedScale: 0.96

    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Item {
        id: face

        anchors.fill: parent
        scale: root.down ? root.pressedScale : 1
    }
    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
