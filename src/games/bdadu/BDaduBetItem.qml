// A placed dice bet, as the bet panel lists it.
import QtQuick
import app.ui.controls

Pill {
    height: 56
    radius: Theme.radius
    width: 170

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 28
        spacing: 3
        y: 3

        Die {
            id: die0
            width: 26
        }
        Die {
            id: die1
            width: 26
        }
        Die {
            id: die2
            width: 26
        }
        Label {
            id: betNumber

            bold: true
            height: parent.height
        }
    }
    Heading {
        id: betInfo

        height: 22
        size: Theme.fontSmall
        width: parent.width - 2 * x
        x: 4
        y: 32
    }
}
