import QtQuick
import app.ui.controls

PopupFrame {
    title.text: qsTrId("PIRITKARTU")
    windowHeight: 400
    windowWidth: 956

    Label {
        centered: true
        size: 21
        text: qsTrId("CardModePrompt")
        width: parent.width
        y: 6
    }
    Row {
        id: toggleGroup
        spacing: Theme.gap
        y: 52

        ToggleCardMode {
            id: toggleOpenAll
            cardMode: "OpenAll"
            note: qsTrId("CardModeOpenAll")
            places: [-69, -23, 23, 69]
        }
        ToggleCardMode {
            id: toggleHideAll
            cardMode: "HideAll"
            note: qsTrId("CardModeHideAll")
            places: [36, 36, 36, 36]
        }
        ToggleCardMode {
            id: toggleHidePair
            cardMode: "HidePair"
            note: qsTrId("CardModeHidePair")
            places: [-23, -27, 23, 27]
        }
        ToggleCardMode {
            id: toggleHideLast
            cardMode: "HideLast"
            note: qsTrId("CardModeHideLast")
            places: [-69, -23, 23, 27]
        }
    }
    Label {
        anchors.bottom: parent.bottom
        centered: true
        color: Theme.textMuted
        size: Theme.fontSmall
        text: qsTrId("FromNextRound")
        width: parent.width
    }
}
