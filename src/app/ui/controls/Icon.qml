// One of the white glyphs of assets/art/icons, in any colour.
import QtQuick
import engine

Picture {
    id: root

    property string name
    property int size: 24
    property alias color: root.tint

    height: size
    source: name ? "icons/" + name : ""
    width: size
}
