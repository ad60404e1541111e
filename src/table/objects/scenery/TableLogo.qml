// What is printed on the felt: the game's logo and the room's line. A countdown or the rule marks take the
// logo's place.
import QtQuick
import engine
import app.ui.controls
import table.objects.rule

Canvas {
    id: root

    property alias source: logo.source
    property alias logoHeight: logo.height
    // The room's line above the logo rather than below it.
    property bool lineFirst: false
    // How wide the room's line may run; narrower than the logo's place, a longer line takes more lines.
    property real lineWidth: width

    height: logo.height + 70
    sortingLayer: Layer.Background
    sortingOrder: 20
    width: 480

    Picture {
        id: logo

        height: 72
        visible: !tableText.visible && !ruleItem.visible
        width: root.width
        y: root.lineFirst ? infoText.height + 17 : 0
    }
    Heading {
        id: tableText

        anchors.fill: logo
        outline: 2
        size: Theme.fontTitle
        visible: false
    }
    Label {
        id: infoText

        bold: true
        centered: true
        color: "#b0ffffff"
        height: Math.max(20, implicitHeight)
        maximumLineCount: 3
        size: Theme.fontTiny
        width: root.lineWidth
        wrap: width < root.width
        x: (root.width - width) / 2
        y: root.lineFirst ? 0 : logo.height
    }
    RuleItem {
        id: ruleItem

        anchors.horizontalCenter: infoText.horizontalCenter
        compact: true
        visible: false
        width: 244
        y: logo.y + (logo.height - height) / 2

        Pill {
            anchors.fill: parent
            anchors.margins: -1
            z: -1
        }
    }
}
