import QtQuick
import app.ui.controls

PopupFrame {
    component Choice: Button {
        height: 62
        width: 360
    }

    title.text: qsTrId("ExitRoomTitle")
    windowHeight: choices.height + 188
    windowWidth: 540

    Label {
        id: tmessage
        centered: true
        fit: true
        height: 92
        size: 22
        width: parent.width
        wrap: true
        lineHeight: 1.12
    }
    Column {
        id: choices
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: 102

        Choice {
            id: btnStand
            iconName: "stand_up"
            text: "STAND UP"
            variant: "blue"
        }
        Choice {
            id: btnChange
            iconName: "swap"
            text: "CHANGE ROOM"
            variant: "green"
        }
        Choice {
            id: btnExit
            iconName: "exit"
            text: "EXIT"
            variant: "red"
        }
    }
}
