import QtQuick
import app.ui.controls

PopupFrame {
    closable: false
    title.text: qsTrId("NameTitle")
    windowHeight: 420
    windowWidth: 700

    Label {
        id: infoText

        centered: true
        height: 64
        lineHeight: 1.1
        width: parent.width - 2 * x
        wrap: true
        x: Theme.gapLarge
    }
    RowBackground {
        height: 56
        width: parent.width
        y: 76

        Label {
            color: Theme.textMuted
            height: parent.height
            text: qsTrId("NameCurrent")
            x: 18
        }
        Label {
            id: lastUsername

            bold: true
            color: Theme.goldLight
            height: parent.height
            horizontalAlignment: Text.AlignRight
            size: Theme.fontLarge
            width: parent.width - x - 18
            x: 220
        }
    }
    Grid {
        columnSpacing: Theme.gapLarge
        columns: 2
        rowSpacing: Theme.gapSmall
        y: 156

        Label {
            color: Theme.textMuted
            text: qsTrId("NameFirst")
        }
        Label {
            color: Theme.textMuted
            text: qsTrId("NameLast")
        }
        TextField {
            id: inputFirstname

            height: 56
            size: Theme.fontLarge
            width: 310
        }
        TextField {
            id: inputLastname

            height: 56
            size: Theme.fontLarge
            width: 310
        }
    }
    Button {
        id: btnApply

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("NameApply")
        variant: "green"
        width: 240
    }
}
