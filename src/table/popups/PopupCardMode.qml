import QtQuick
import engine
import app.ui.controls

PopupFrame {
    component Mode: ChoiceCard {
        id: mode

        // Where each of the four sample tiles lies; a later one covers those before it.
        property var places

        height: 226
        width: 216

        Repeater {
            model: ["tiles/18", "tiles/05", "tiles/12", "tiles/23"]

            Picture {
                required property int index
                required property string modelData

                anchors.centerIn: parent
                anchors.horizontalCenterOffset: mode.places[index]
                height: 84
                source: modelData
                width: 42
            }
        }
    }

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

        Mode {
            id: toggleOpenAll
            note: qsTrId("CardModeOpenAll")
            places: [-69, -23, 23, 69]
            text: "Open All"
        }
        Mode {
            id: toggleHideAll
            note: qsTrId("CardModeHideAll")
            places: [9, 3, -3, -9]
            text: "Hide All"
        }
        Mode {
            id: toggleHidePair
            note: qsTrId("CardModeHidePair")
            places: [-27, -33, 33, 27]
            text: "Hide Pair"
        }
        Mode {
            id: toggleHideLast
            note: qsTrId("CardModeHideLast")
            places: [-49, -3, 49, 43]
            text: "Hide Last"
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
