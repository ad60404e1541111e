import QtQuick
import app.ui.controls

Item {
    id: root

    // In pixels from the centre of the stage, with y up.
    property point seat

    height: Theme.stageHeight
    width: Theme.stageWidth

    InputBlocker {
        id: outside
    }
    Panel {
        id: modalWindow

        // On the side of the seat that faces the table's middle.
        height: choices.height + 26
        width: 250
        x: Math.round((root.width - width) / 2 + root.seat.x + (root.seat.x > 0 ? -190 : 190))
        y: Math.round(Math.max(8, Math.min(root.height - height - 8, (root.height - height) / 2 - root.seat.y)))

        Shadow {
        }
        InputBlocker {
        }
        Column {
            id: choices
            spacing: 4
            width: parent.width - 28
            x: 14
            y: 12

            Label {
                id: playerName
                bold: true
                centered: true
                color: Theme.gold
                fit: true
                height: 34
                size: Theme.fontBody + 2
                width: parent.width
            }
            Button {
                id: buttonProfile
                height: 48
                iconName: "user"
                text: qsTrId("SocialProfile")
                variant: "blue"
                width: parent.width
            }
            Button {
                id: buttonFriend
                height: 48
                iconName: "add_friend"
                text: qsTrId("SocialAddFriend")
                variant: "green"
                width: parent.width
            }
            Button {
                id: buttonReport
                height: 48
                iconName: "flag"
                text: qsTrId("SocialReport")
                variant: "violet"
                width: parent.width
            }
            Button {
                id: buttonSuspend
                height: 48
                iconName: "block"
                text: qsTrId("SocialSuspend")
                variant: "red"
                width: parent.width
            }
        }
    }
}
