import QtQuick
import engine
import app.ui.controls
import app.ui.loading

PopupFrame {
    title.text: qsTrId("SocialRoomInfo")
    windowHeight: 600
    windowWidth: 1120

    Card {
        height: btnJoinRoom.visible ? 454 : 520
        width: 330

        Column {
            readonly property int rowHeight: (parent.height - 12) / 10

            width: parent.width - 32
            x: 16
            y: 7

            InfoRow {
                id: rowRegion
                caption: qsTrId("SocialRegion")
                iconName: "globe"
            }
            InfoRow {
                id: rowLevel
                caption: "Level"
                iconName: "star"
            }
            InfoRow {
                id: rowStatus
                caption: "Status"
                iconName: "crown"
            }
            InfoRow {
                id: rowBlind
                caption: "Blind"
                iconName: "chip"
            }
            InfoRow {
                id: rowStakes
                caption: qsTrId("SocialStakes")
                iconName: "coins"
            }
            InfoRow {
                id: rowBuyMin
                caption: qsTrId("SocialBuyMin")
                iconName: "arrow_down"
            }
            InfoRow {
                id: rowBuyMax
                caption: qsTrId("SocialBuyMax")
                iconName: "arrow_up"
            }
            InfoRow {
                id: rowHighPot
                caption: qsTrId("SocialHighPot")
                iconName: "trophy"
            }
            InfoRow {
                id: rowTotalRound
                caption: qsTrId("SocialTotalRound")
                iconName: "history"
            }
            InfoRow {
                id: rowTotalPlayer
                caption: qsTrId("SocialTotalPlayer")
                iconName: "friends"
            }
        }
    }
    Button {
        id: btnJoinRoom
        anchors.bottom: parent.bottom
        iconName: "enter"
        text: qsTrId("SocialJoinRoom")
        variant: "green"
        width: 330
    }
    Row {
        id: nav
        spacing: Theme.gapSmall
        x: 348

        Tab {
            id: tabPlayers
            iconName: "friends"
            text: qsTrId("SocialPlayers")
            width: tabStatistics.visible ? 355 : 716
        }
        Tab {
            id: tabStatistics
            iconName: "domino"
            text: qsTrId("SocialSpecialHands")
            width: 355
        }
    }
    Well {
        id: pagePlayers
        height: 464
        width: 716
        x: 348
        y: 56

        ScrollList {
            id: scrollPlayers
            anchors.fill: parent
            anchors.margins: 8
            anchors.rightMargin: 2
        }
        LoadingProgress {
            id: loadingPlayers
        }
    }
    Well {
        id: pageStatistics
        anchors.fill: pagePlayers

        Icon {
            color: Theme.textFaint
            name: "seat"
            size: 28
            x: 21
            y: 30
        }
        Row {
            x: 62
            y: 12

            Picture {
                id: special0
                height: 62
                width: 92
            }
            Picture {
                id: special1
                height: 62
                width: 92
            }
            Picture {
                id: special2
                height: 62
                width: 92
            }
            Picture {
                id: special3
                height: 62
                width: 92
            }
            Picture {
                id: special4
                height: 62
                width: 92
            }
            Picture {
                id: special5
                height: 62
                width: 92
            }
            Picture {
                id: special6
                height: 62
                width: 92
            }
        }
        Column {
            spacing: Theme.gapSmall
            width: 700
            x: 8
            y: 83

            RowCardItem {
                id: seat1
                sitNo: 1
            }
            RowCardItem {
                id: seat2
                sitNo: 2
            }
            RowCardItem {
                id: seat3
                sitNo: 3
            }
            RowCardItem {
                id: seat4
                sitNo: 4
            }
            RowCardItem {
                id: seat5
                sitNo: 5
            }
            RowCardItem {
                id: seat6
                sitNo: 6
            }
            RowCardItem {
                id: seat7
                sitNo: 7
            }
        }
        LoadingProgress {
            id: loadingStatistics
        }
    }
}
