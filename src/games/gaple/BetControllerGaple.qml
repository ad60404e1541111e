import QtQuick
import engine
import app.ui.controls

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
}
