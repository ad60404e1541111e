import QtQuick
import app.ui.controls
import table.objects.rule

PopupFrame {
    component Choice: Tab {
        height: 56
        width: 200
    }

    title.text: qsTrId("RULE")
    windowHeight: 450
    windowWidth: 680

    Row {
        id: toggleGroup
        spacing: Theme.gap
        y: 8

        Choice {
            id: toggleNoRule
            text: qsTrId("NORULE")
        }
        Choice {
            id: toggleAllInFold
            text: "All In / Fold"
        }
        Choice {
            id: toggleAllInOnly
            text: "All In Only"
        }
    }
    Well {
        height: 176
        width: parent.width
        y: 78

        RuleItem {
            id: ruleItem
            anchors.horizontalCenter: parent.horizontalCenter
            markSize: 48
            size: Theme.fontSmall
            width: 540
            y: 20
        }
        Label {
            id: textInfo
            centered: true
            height: 64
            width: parent.width - 2 * x
            wrap: true
            lineHeight: 1.12
            x: Theme.gapLarge
            y: 102
        }
    }
    Label {
        id: textNext
        bold: true
        centered: true
        color: Theme.goldLight
        height: 52
        width: parent.width
        y: 256
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapLarge

        Button {
            id: buttonCancel
            text: qsTrId("Generic006")
            variant: "violet"
            width: 210
        }
        Button {
            id: buttonSubmit
            text: qsTrId("ApplyChoice")
            variant: "green"
            width: 210
        }
    }
}
