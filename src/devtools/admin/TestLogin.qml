import QtQuick
import app.ui.controls

PopupFrame {
    id: frame

    closable: true
    title.text: "DEVELOPER SIGN-IN"
    windowHeight: 640
    windowWidth: 900

    Grid {
        columnSpacing: Theme.gap
        columns: 2
        rowSpacing: 10
        width: parent.width

        Label {
            color: Theme.textMuted
            size: Theme.fontSmall
            text: "Account"
            width: 380
        }
        Label {
            color: Theme.textMuted
            size: Theme.fontSmall
            text: "Or a typed id (fb… or gp…)"
            width: 380
        }
        ComboBox {
            id: selectLoginId
            width: 380
        }
        TextField {
            id: inputUserId
            maximumLength: 40
            placeholderText: "fb900000000000101"
            width: 380
        }
        Switch {
            id: toggleSandbox
            text: "Sandbox payments"
        }
        Switch {
            id: toggleRecovery
            text: "Recovery mode"
        }
        Switch {
            id: toggleInDevelopmentServer
            text: "Development server"
        }
        Row {
            id: serverGroup

            spacing: 10

            ComboBox {
                id: selectIpServer
                width: 200
            }
            TextField {
                id: inputServerPort
                maximumLength: 5
                width: 120
            }
        }
        Switch {
            id: toggleRoomID
            text: "Straight to a table"
        }
        Item {
            height: 1
            width: 1
        }
    }
    Grid {
        id: roomGroup

        columnSpacing: Theme.gap
        columns: 3
        rowSpacing: 10
        width: parent.width
        y: 290

        ComboBox {
            id: selectGameType
            width: 250
        }
        ComboBox {
            id: selectRegion
            width: 250
        }
        ComboBox {
            id: selectLevel
            width: 250
        }
        ComboBox {
            id: selectRoomVer
            width: 250
        }
        TextField {
            id: inputRoomId
            maximumLength: 20
            width: 250
        }
        Switch {
            id: toggleAutoSit
            text: "Auto-sit"
        }
    }
    Label {
        id: hint

        anchors.bottom: buttonLogin.top
        anchors.bottomMargin: 10
        color: Theme.ruby
        size: Theme.fontSmall
    }
    Button {
        id: buttonLogin

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "LOGIN"
        variant: "green"
        width: 260
    }
}
