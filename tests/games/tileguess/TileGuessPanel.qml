// A seated player's buttons: the two guesses while it is their turn, and always emoji and stand up.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Canvas {
    Row {
        spacing: 8
        x: 70
        y: 658

        IconButton {
            id: toggleEmoji

            checkable: true
            iconName: "emoji"
            variant: checked ? "gold" : "violet"
        }
        IconButton {
            id: buttonStand

            iconName: "stand_up"
        }
    }
    Item {
        id: guessButtons

        height: 64
        width: 376
        x: 884
        y: 640

        Label {
            id: guessHint

            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            centered: true
            color: Theme.goldLight
            size: Theme.fontBody
            width: parent.width
        }
        ActionButton {
            id: buttonLower

            text: qsTrId("TileGuessFewer")
            variant: "red"
            width: 184
        }
        ActionButton {
            id: buttonHigher

            anchors.right: parent.right
            text: qsTrId("TileGuessMore")
            variant: "green"
            width: 184
        }
    }
}
