import QtQuick
import app.ui.controls

PopupFrame {
    closable: false
    title.text: "ADMIN"
    windowHeight: 470
    windowWidth: 620

    Label {
        id: inputInfo

        centered: true
        size: Theme.fontLarge
        width: parent.width
        y: 0
    }
    Column {
        id: inputContainer

        spacing: Theme.gap
        width: parent.width
        y: 56

        TextField {
            id: input1

            width: parent.width
        }
        TextField {
            id: input2

            width: parent.width
        }
        Button {
            id: buttonDisconnect

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Disconnect room"
            variant: "violet"
            width: 260
        }
    }
    Column {
        id: inputSuspend

        spacing: 10
        width: parent.width
        y: 56

        Label {
            color: Theme.textMuted
            size: Theme.fontSmall
            text: "Player"
        }
        TextField {
            id: inputSuspectId

            readOnly: true
            width: parent.width
        }
        Label {
            color: Theme.textMuted
            size: Theme.fontSmall
            text: "Days"
        }
        TextField {
            id: inputDay

            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 5
            width: 180
        }
        Switch {
            id: toggleForce

            text: "Replace an earlier suspension"
        }
        Label {
            id: dayHint

            color: Theme.ruby
            size: Theme.fontSmall
            width: parent.width
            wrap: true
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapLarge

        Button {
            id: buttonCancel

            text: qsTrId("Generic006")
            variant: "violet"
            width: 200
        }
        Button {
            id: buttonSubmit

            text: "Submit"
            variant: "green"
            width: 200
        }
    }
}
