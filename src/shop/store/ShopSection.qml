// One kind of product in the catalogue: a heading over a grid of cells.
import QtQuick
import engine
import app.ui.controls

Column {
    id: root

    property alias title: heading.text
    property alias currency: sign.source

    spacing: Theme.gapSmall
    width: parent ? parent.width : 0

    Item {
        height: 40
        width: parent.width

        Picture {
            id: sign

            height: width
            width: 32
            x: 4
            y: 4
        }
        Heading {
            id: heading

            font.capitalization: Font.AllUppercase
            height: parent.height
            size: 24
            x: 44
        }
        Divider {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            x: heading.x + heading.width + Theme.gap
        }
    }
    Grid {
        id: cells

        readonly property int cellWidth: (root.width - 2 * x - (columns - 1) * spacing) / columns

        columns: 4
        spacing: Theme.gap
        x: 4
    }
}
