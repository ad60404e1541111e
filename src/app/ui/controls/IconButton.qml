// A round button with one glyph. The variant "flat" has no plate.
import QtQuick
import engine
import app.ui.controls

ButtonBase {
    id: root

    property int iconSize: Math.round(width * (variant === "flat" ? 0.6 : 0.48))

    implicitHeight: implicitWidth
    implicitWidth: 52
    variant: "violet"

    Picture {
        anchors.fill: parent
        source: root.variant === "flat" ? "" : "ui/round_" + root.skin
    }
    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.down ? 1 : -1
        color: root.variant === "flat" && root.hovered && root.enabled ? Theme.gold : root.glyphTint
        name: root.iconName
        size: root.iconSize
    }
}
