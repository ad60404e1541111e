// A settled dice bet, as the result banner lists it.
import QtQuick
import engine
import app.ui.controls

Pill {
    height: 48
    radius: Theme.radius
    width: 460

    Row {
        height: parent.height
        spacing: 4
        x: 66 - width / 2

        Die {
            id: die0
            width: 34
        }
        Die {
            id: die1
            width: 34
        }
        Die {
            id: die2
            width: 34
        }
        Label {
            id: betNumber

            bold: true
            height: parent.height
            size: Theme.fontLarge
        }
    }
    Heading {
        id: betWin

        height: parent.height
        horizontalAlignment: Text.AlignLeft
        size: Theme.fontLarge
        width: winLose.x - x - Theme.gapSmall
        x: 136
    }
    Picture {
        id: winLose

        height: 32
        width: 32
        x: parent.width - 42
        y: 8
    }
}
