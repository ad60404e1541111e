import QtQuick
import engine
import app.ui.controls
import shop.purchases

PopupFrame {
    title.text: qsTrId("ShopSupport")
    windowHeight: 620
    windowWidth: 1040

    component Caption: Label {
        color: Theme.textMuted
        height: 26
        size: Theme.fontSmall
    }

    DialogColors {
    }
    Row {
        id: nav

        spacing: Theme.gapSmall

        Tab {
            iconName: "edit"
            text: qsTrId("SupportForm")
            width: 210
        }
        Tab {
            iconName: "history"
            text: qsTrId("ShopHistory")
            width: 210
        }
    }
    Item {
        id: form

        anchors.fill: parent
        anchors.topMargin: 59

        Caption {
            text: qsTrId("SupportSubject")
        }
        ComboBox {
            id: messageType

            width: 280
            y: 28
        }
        Caption {
            text: qsTrId("SupportEmail")
            x: userEmail.x
        }
        TextField {
            id: userEmail

            maximumLength: 100
            width: userMessage.width - x
            x: 296
            y: 28
        }
        Caption {
            text: qsTrId("SupportMessage")
            y: 88
        }
        TextArea {
            id: userMessage

            height: 268
            width: picture.visible ? 680 : parent.width
            y: 116
        }
        Item {
            id: picture

            anchors.right: parent.right
            height: userMessage.y + userMessage.height
            width: 280

            Caption {
                text: qsTrId("SupportPicture")
            }
            Well {
                height: buttonPick.y - y - Theme.gap
                width: parent.width
                y: 28

                Icon {
                    anchors.centerIn: parent
                    color: Theme.textFaint
                    name: "camera"
                    size: 72
                    visible: !ssImage.visible
                }
                Picture {
                    id: ssImage

                    anchors.fill: parent
                    anchors.margins: 8
                }
            }
            Button {
                id: buttonPick

                anchors.bottom: parent.bottom
                height: 48
                iconName: "plus"
                text: qsTrId("SupportPick")
                variant: "blue"
                width: parent.width
            }
        }
        Caption {
            text: qsTrId("SupportCode")
            y: 396
        }
        Card {
            anchors.bottom: parent.bottom
            height: 56
            width: 140

            Heading {
                id: codeText

                anchors.fill: parent
                font.letterSpacing: 5
            }
        }
        TextField {
            id: inputCode

            anchors.bottom: parent.bottom
            height: 56
            size: Theme.fontLarge
            width: 128
            x: 152
        }
        Button {
            id: buttonSend

            anchors.bottom: parent.bottom
            anchors.right: parent.right
            height: 60
            iconName: "send"
            text: qsTrId("SupportSend")
            variant: "green"
            width: 280
        }
    }
    HistoryPage {
        id: history

        anchors.fill: form
    }
}
