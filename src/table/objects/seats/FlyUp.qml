// An outlined figure that stands over a seat for a moment.
import QtQuick
import app.ui.controls

Heading {
    anchors.centerIn: parent
    height: size + 8
    outline: 2.5
    size: Theme.fontLarge
    visible: false
    width: 170
}
