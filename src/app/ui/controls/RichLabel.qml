// Wrapped text with markup and links. Whatever comes from outside must be escaped before it gets here.
import QtQuick
import app.ui.controls

Label {
    elide: Text.ElideNone
    linkColor: "#2e4191"
    textFormat: Text.StyledText
    wrap: true
}
