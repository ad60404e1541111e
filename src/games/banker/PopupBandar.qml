import QtQuick
import engine
import app.ui.controls
import table.popups

PopupBuy {
    Item {
        id: contentDealer
        anchors.bottom: parent.bottom
        height: 316
        width: parent.width

        Well {
            height: 232
            width: parent.width

            Picture {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                height: 204
                source: "dealers/dealergirl1"
                width: 180
                x: 6
            }
            Label {
                id: infoDealerText
                anchors.fill: parent
                anchors.leftMargin: 196
                anchors.rightMargin: 14
                fit: true
                lineHeight: 1.45
                size: 21
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Button {
                id: buttonCancelD
                height: 62
                text: qsTrId("Generic006")
                variant: "violet"
                width: 220
            }
            Button {
                id: buttonNextD
                height: 62
                text: qsTrId("Confirm014")
                width: 280
            }
        }
    }
}
