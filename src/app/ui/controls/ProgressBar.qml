// A sunken track filled from the left, with an optional caption over it.
import QtQuick
import QtQuick.Templates as T
import engine
import app.ui.controls

T.ProgressBar {
    id: root

    // gold, green, red or blue
    property string variant: "gold"
    property alias text: caption.text

    implicitHeight: 22
    implicitWidth: 240

    Picture {
        anchors.fill: parent
        border: 7
        source: "ui/track"
    }
    Picture {
        border: 7
        height: root.height
        source: "ui/bar_" + root.variant
        visible: root.position > 0
        width: Math.max(16, Math.round(root.width * root.position))
    }
    Label {
        id: caption

        anchors.fill: parent
        bold: true
        centered: true
        size: Theme.fontTiny
        style: Text.Outline
        styleColor: Theme.night
    }
}
