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
    // A disabled button greys its words and its pictures as well as its plate.
    readonly property color ink: variant === "gold" ? Theme.textOnGold : Theme.text
    property color color: enabled ? ink : shaded(ink, 0.6037736)
    readonly property color pictureTint: enabled ? "white" : shaded("white", 0.8784314)
    readonly property color glyphTint: enabled ? color : shaded(ink, 0.8784314)

    function shaded(tint: color, by: real): color {
        return Qt.rgba(tint.r * by, tint.g * by, tint.b * by, tint.a);
    }

    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
