import QtQuick
import engine
import app.ui.controls

TapArea {
    id: root

    property string status: "Free"
    property color ruleColor: Theme.text
    readonly property bool gilded: checked && status === "Premium"
    readonly property color ink: gilded ? "#2B1513" : Theme.text
    readonly property RoomColumns columns: RoomColumns {
        status: root.status
    }

    component Cell: Label {
        centered: true
        color: root.ink
        fit: true
        height: root.height
    }

    checkable: true
    height: 52
    pressedScale: 1
    width: parent ? parent.width : 0

    RowBackground {
        anchors.fill: parent
        lit: root.checked
        opacity: root.checked || root.hovered ? 1 : 0.8
    }
    Picture {
        anchors.fill: parent
        anchors.bottomMargin: -3
        border: 18
        source: "ui/button_gold"
        visible: root.gilded
    }
    Row {
        x: 10
        Item {
            height: root.height
            visible: root.columns.hasLevel
            width: root.columns.level
            Picture {
                id: levelBadge
                height: 42
                width: 42
                y: 5
            }
            Cell {
                id: level
                bold: true
                centered: false
                size: Theme.fontSmall + 1
                width: parent.width - x
                x: 50
            }
        }
        Item {
            height: root.height
            visible: !root.columns.hasLevel
            width: root.columns.rule
            Cell {
                id: premiumRule
                bold: true
                text: rule.text
                visible: !ribbonPremium.visible
                width: parent.width
            }
            Picture {
                id: ribbonPremium
                anchors.centerIn: parent
                height: 34
                keepAspect: false
                width: 150
                Label {
                    id: ruleRibbon
                    anchors.fill: parent
                    anchors.rightMargin: 10
                    bold: true
                    centered: true
                    size: Theme.fontSmall + 1
                }
            }
        }
        Cell {
            id: roomId
            width: root.columns.roomId
        }
        Cell {
            id: rule
            bold: true
            color: Qt.lighter(root.ruleColor, 1.35)
            size: Theme.fontSmall + 1
            visible: root.columns.hasLevel && root.columns.hasRule
            width: root.columns.rule
        }
        Amount {
            id: buyin
            centered: true
            color: root.gilded ? root.ink : Theme.goldLight
            currency: root.status === "Premium" ? "gold" : "chip"
            height: root.height
            size: Theme.fontBody - 1
            width: root.columns.buyIn
        }
        Cell {
            id: high
            width: root.columns.high
        }
        Cell {
            id: player
            width: root.columns.players
        }
        ProgressBar {
            id: sit
            anchors.verticalCenter: parent.verticalCenter
            variant: value >= 1 ? "red" : "green"
            width: root.columns.seats
        }
    }
    IconButton {
        id: btnInfo
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 6
        color: root.ink
        iconName: "info"
        variant: "flat"
        width: 46
    }
}
