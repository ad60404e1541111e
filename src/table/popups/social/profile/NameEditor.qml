import QtQuick
import app.ui.controls

Item {
    id: root

    property bool editable: false

    Column {
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.editable
        width: parent.width

        Label {
            id: profileFirstName
            bold: true
            fit: true
            size: Theme.fontTitle
            width: parent.width
        }
        Label {
            id: profileLastName
            color: Theme.textMuted
            fit: true
            size: Theme.fontLarge
            visible: text !== ""
            width: parent.width
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
        visible: root.editable
        width: parent.width

        TextField {
            id: inputFirstName
            placeholderText: qsTrId("NameFirst")
            width: parent.width
        }
        TextField {
            id: inputLastName
            placeholderText: qsTrId("NameLast")
            size: Theme.fontSmall + 1
            width: parent.width
        }
    }
}
