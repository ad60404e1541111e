import QtQuick
import engine
import app.ui.controls
import app.ui.widgets

Canvas {
    component Entry: TapArea {
        id: entry

        property alias iconName: glyph.name

        height: 52
        width: 228

        RowBackground {
            anchors.fill: parent
            visible: entry.hovered
        }
        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            size: 26
            x: 14
        }
        Label {
            bold: true
            fit: true
            height: parent.height
            size: 18
            text: entry.text
            width: parent.width - x - 6
            x: 54
        }
    }

    sortingLayer: Layer.UI
    sortingOrder: 450

    Row {
        spacing: 8
        x: 12
        y: 10

        IconButton {
            id: buttonHome
            iconName: "home"
        }
        IconButton {
            id: toggleMenu
            checkable: true
            iconName: checked ? "chevron_up" : "menu"
            variant: checked ? "gold" : "violet"
        }
        IconButton {
            id: buttonAdmin
            iconName: "shield"
            variant: "gold"
        }
    }
    Row {
        id: adminPanel

        x: 12
        y: 146
        spacing: 8

        IconButton {
            id: btnAdminChat
            iconName: "megaphone"
            variant: "red"
            width: 44
        }
        Pill {
            anchors.verticalCenter: parent.verticalCenter
            height: 28
            width: version.width + 22

            Row {
                id: version
                anchors.centerIn: parent
                spacing: dllVersionText.text ? 5 : 0

                Label {
                    color: Theme.textMuted
                    size: Theme.fontTiny
                    text: "ADMIN"
                }
                Label {
                    id: dllVersionText
                    bold: true
                    size: Theme.fontTiny
                }
            }
        }
    }
    Item {
        id: posEvent
        x: 105
        y: 105
    }
    ToolTips {
        id: tipsBtnAdmin
        x: 18
        y: 74
    }
    Panel {
        id: toggleButtons
        height: entries.height + 24
        width: entries.width + 24
        x: 9
        y: 68

        Shadow {
        }
        InputBlocker {
        }
        Column {
            id: entries
            x: 12
            y: 12

            Entry {
                id: buttonSetting
                iconName: "settings"
                text: qsTrId("SettingTitle")
            }
            Entry {
                id: buttonRoomInfo
                iconName: "info"
                text: qsTrId("BarRoomInfo")
            }
            Entry {
                id: buttonLayout
                iconName: "table"
                text: qsTrId("LayoutTitle")
            }
            Entry {
                id: buttonHelp
                iconName: "help"
                text: qsTrId("BarHelp")
            }
            Entry {
                id: btnScreenShot
                iconName: "camera"
                text: qsTrId("BarScreenshot")
            }
        }
    }
}
