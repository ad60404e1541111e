import QtQuick
import app.ui.controls

PopupFrame {
    closable: false
    title.text: "EVENT"
    windowHeight: 350
    windowWidth: 560

    Label {
        color: Theme.textMuted
        size: Theme.fontSmall
        text: qsTrId("EventName")
        y: 4
    }
    TextField {
        id: inputEvent
        placeholderText: "DOUBLE EXP"
        width: parent.width
        y: 30
    }
    Label {
        color: Theme.textMuted
        size: Theme.fontSmall
        text: qsTrId("EventDuration")
        y: 96
    }
    ComboBox {
        id: dropHour
        model: [qsTrId("EventOneHour"), qsTrId("EventTwoHours")]
        width: parent.width
        y: 122
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapLarge

        Button {
            id: btnCancel
            text: qsTrId("Generic006")
            variant: "violet"
            width: 200
        }
        Button {
            id: btnSubmit
            iconName: "megaphone"
            text: qsTrId("EventStart")
            variant: "green"
            width: 200
        }
    }
}
