import QtQuick
import engine
import app.ui.controls
import app.ui.loading

Panel {
    id: root

    readonly property RoomColumns columns: RoomColumns {
        status: toggleVip.checked ? "VIP" : togglePremium.checked ? "Premium" : "Free"
    }
    readonly property Item activeTab: toggleVip.checked ? toggleVip : togglePremium.checked ? togglePremium : toggleFree

    component Header: Label {
        bold: true
        centered: true
        color: Theme.textMuted
        fit: true
        font.capitalization: Font.AllUppercase
        height: 30
        size: Theme.fontTiny
    }
    component StatusTab: Tab {
        height: 52
        size: Theme.fontBody + 1
        variant: checked ? "violet" : "ghost"
        width: 156
    }

    anchors.fill: parent
    anchors.bottomMargin: 6

    Heading {
        height: 52
        horizontalAlignment: Text.AlignLeft
        size: 34
        text: "QIUQIU"
        width: 140
        x: 26
        y: 14
    }
    Row {
        id: tabs
        spacing: Theme.gapSmall
        x: 172
        y: 14
        StatusTab {
            id: toggleFree
            picture: "currency/chip"
            text: "FREE"
        }
        StatusTab {
            id: toggleVip
            picture: "currency/vip"
            text: "VIP"
        }
        StatusTab {
            id: togglePremium
            color: checked ? "#2B1513" : "white"
            picture: "currency/gold"
            text: "PREMIUM"
            variant: checked ? "gold" : "ghost"
        }
    }
    Rectangle {
        id: barType
        color: toggleVip.checked ? "#00E3FF" : togglePremium.checked ? "#2B1513" : "#00E77E"
        height: 3
        radius: 1.5
        width: 100
        x: tabs.x + root.activeTab.x + 28
        y: tabs.y + 41
        Behavior on x  {
            NumberAnimation {
                duration: 100
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 26
        spacing: Theme.gapLarge
        y: 16
        CheckBox {
            id: hideEmptyToggle
            size: Theme.fontSmall + 1
            text: qsTrId("LobbyHideEmpty")
        }
        CheckBox {
            id: hideFullToggle
            size: Theme.fontSmall + 1
            text: qsTrId("LobbyHideFull")
        }
    }
    Well {
        height: 324
        width: parent.width - 32
        x: 16
        y: 72

        Row {
            x: 18
            y: 2
            Header {
                id: headerLevel
                centered: false
                leftPadding: 50
                text: "Level"
                visible: root.columns.hasLevel
                width: root.columns.level
            }
            Header {
                text: qsTrId("RULE")
                visible: !root.columns.hasLevel
                width: root.columns.rule
            }
            Header {
                text: "Room"
                width: root.columns.roomId
            }
            Header {
                text: qsTrId("RULE")
                visible: root.columns.hasLevel && root.columns.hasRule
                width: root.columns.rule
            }
            Header {
                text: "Buy-in"
                width: root.columns.buyIn
            }
            Header {
                text: qsTrId("LobbyHighPot")
                width: root.columns.high
            }
            Header {
                text: qsTrId("LobbyPlayers")
                width: root.columns.players
            }
            Header {
                text: qsTrId("LobbySeats")
                width: root.columns.seats
            }
        }
        ScrollList {
            id: scrollRect
            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
            anchors.topMargin: 32
            spacing: 4
        }
        Label {
            anchors.fill: parent
            centered: true
            color: Theme.textMuted
            text: qsTrId("LobbyNoRooms")
            visible: !btnRoomId.text && !loadingProgress.visible
        }
        LoadingProgress {
            id: loadingProgress
            Button {
                id: buttonCancel
                anchors.horizontalCenter: parent.horizontalCenter
                height: 46
                text: qsTrId("Generic006")
                variant: "ghost"
                width: 150
                y: parent.height / 2 + 48
            }
        }
    }
    Button {
        id: buttonRefresh
        iconName: "refresh"
        text: qsTrId("LobbyRefresh")
        variant: "violet"
        x: 16
        y: 404
    }
    // A table opens only when somebody enters it, so most are listed as empty.
    Label {
        anchors.left: buttonRefresh.right
        anchors.margins: Theme.gap
        anchors.right: actions.left
        anchors.rightMargin: 28
        color: Theme.textMuted
        height: buttonRefresh.height
        size: Theme.fontTiny + 1
        text: qsTrId("LobbyCompany")
        wrap: true
        y: buttonRefresh.y
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 16
        spacing: Theme.gap
        y: 404
        Label {
            color: Theme.textMuted
            height: 52
            text: "Room"
        }
        Well {
            height: 46
            width: 120
            y: 3
            Label {
                id: btnRoomId
                anchors.fill: parent
                anchors.margins: 6
                bold: true
                centered: true
                color: Theme.goldLight
                fit: true
                size: Theme.fontLarge
            }
        }
        Button {
            id: buttonJoinRoom
            iconName: "enter"
            text: qsTrId("LobbyJoin")
            variant: "green"
            width: 190
        }
        Button {
            id: buttonPlayNow
            iconName: "bolt"
            text: qsTrId("LobbyPlayNow")
            width: 240
        }
    }
}
