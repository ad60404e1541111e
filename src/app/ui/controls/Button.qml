// A glossy button with a caption that shrinks to fit, and optionally a glyph or a picture before it.
import QtQuick
import engine
import app.ui.controls

ButtonBase {
    id: root

    property int size: height < 50 ? Theme.fontSmall + 1 : Theme.fontBody + 2
    // A coloured picture in place of the glyph.
    property string picture
    readonly property real iconRoom: glyph.visible ? glyph.width + (text ? 8 : 0) : 0

    implicitHeight: 56
    implicitWidth: 180

    Picture {
        anchors.fill: parent
        border: 18
        source: "ui/button_" + root.skin
    }
    Picture {
        id: glyph

        anchors.verticalCenter: caption.verticalCenter
        height: width
        keepAspect: true
        source: root.picture || (root.iconName ? "icons/" + root.iconName : "")
        tint: root.picture ? root.pictureTint : root.glyphTint
        visible: root.picture !== "" || root.iconName !== ""
        width: root.size + (root.picture ? 9 : 3)
        x: Math.round((root.width - caption.contentWidth - root.iconRoom) / 2)
    }
    Label {
        id: caption

        bold: true
        centered: true
        color: root.color
        fit: true
        height: root.height - 6
        lineHeight: wrap ? 0.9 : 1
        size: root.size
        style: root.enabled ? Text.Raised : Text.Normal
        styleColor: root.variant === "gold" ? "#80fff3c4" : "#66000000"
        text: root.text
        width: root.width - 24 - root.iconRoom
        // A second line only for a caption that even the smallest type would not fit on one.
        wrap: text.includes(" ") && text.length * Theme.fontTiny * 0.56 > width
        x: 12 + root.iconRoom
        y: root.down ? 3 : 0
    }
}
