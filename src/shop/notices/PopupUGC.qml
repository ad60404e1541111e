import QtQuick
import app.ui.controls
import app.ui.loading

PopupFrame {
    closable: false
    title.text: qsTrId("RulesChatTitle")
    windowHeight: 580
    windowWidth: 1120

    Well {
        height: parent.height - 72
        width: parent.width

        ScrollList {
            id: scrollRect

            anchors.fill: parent
            anchors.leftMargin: 22
            anchors.margins: 14

            Label {
                id: contentText

                topPadding: Theme.gapSmall
                width: scrollRect.innerWidth
                wrap: true
            }
        }
        LoadingProgress {
            id: progressCircle
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Button {
            id: buttonCancel

            text: qsTrId("Generic043")
            variant: "violet"
            width: 230
        }
        Button {
            id: buttonAgree

            text: qsTrId("Generic044")
            variant: "green"
            width: 230
        }
    }
}
