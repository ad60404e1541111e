// What the glossy buttons share: the variant, and the skin and ink that follow from it and from the state.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

T.Button {
    id: root

    // gold, green, red, blue, violet or ghost
    property string variant: "gold"
    property string iconName
    readonly property string skin: !enabled ? "disabled" : variant + (down ? "_pressed" : hovered ? "_hover" : "")
    property color color: !enabled ? Theme.textFaint : variant === "gold" ? Theme.textOnGold : Theme.text

    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
