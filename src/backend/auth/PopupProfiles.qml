import QtQuick
import app.ui.controls

PopupFrame {
    component Header: Label {
        bold: true
        color: Theme.gold
        height: 32
    }

    title.text: qsTrId("ProfilesTitle")
    windowHeight: 520
    windowWidth: 900

    Card {
        id: noticeCard

        height: 84
        width: parent.width

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            name: "shield"
            size: 40
            x: 20
        }
        Label {
            id: notice

            anchors.fill: parent
            anchors.leftMargin: 76
            anchors.rightMargin: 20
            wrap: true
        }
    }
    Header {
        id: listHeader

        text: qsTrId("ProfilesOnDevice")
        anchors.top: noticeCard.bottom
        anchors.topMargin: Theme.gap
        width: listWell.width
    }
    Well {
        id: listWell

        anchors.bottom: parent.bottom
        anchors.top: listHeader.bottom
        anchors.topMargin: Theme.gapSmall
        width: 440

        ScrollList {
            id: scrollView

            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
        }
        Label {
            id: emptyText

            text: qsTrId("ProfilesNone")
            anchors.fill: parent
            anchors.margins: 40
            centered: true
            color: Theme.textMuted
            wrap: true
        }
    }
    Column {
        anchors.left: listWell.right
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.top: listHeader.top
        spacing: Theme.gap

        Header {
            text: qsTrId("ProfilesNew")
            width: parent.width
        }
        Avatar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
        }
        TextField {
            id: inputName

            height: 54
            placeholderText: qsTrId("ProfilesName")
            size: Theme.fontLarge
            width: parent.width
        }
        Button {
            id: btnCreate

            text: qsTrId("ProfilesCreate")
            height: 60
            iconName: "plus"
            variant: "green"
            width: parent.width
        }
        Label {
            id: errorText

            centered: true
            color: Theme.amber
            size: Theme.fontSmall
            width: parent.width
            wrap: true
        }
    }
}
