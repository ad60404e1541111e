// The frame of the menu: the player's figures along the top, and the dock along the foot.
import QtQuick
import engine
import app.ui.controls

Item {
    // The dock's last place, which the scene fills.
    readonly property point freeSlot: Qt.point(dock.x + dock.width, dock.y)

    component Figure: Label {
        anchors.fill: parent
        bold: true
        centered: true
        color: Theme.goldLight
        fit: true
        size: Theme.fontBody + 2
    }
    component DockBadge: Badge {
        visible: false
        x: 76
    }

    height: Theme.stageHeight
    width: Theme.stageWidth

    Rectangle {
        height: 78
        width: parent.width
        gradient: Gradient {
            GradientStop {
                color: "#f52c2170"
                position: 0
            }
            GradientStop {
                color: "#ee120e36"
                position: 1
            }
        }
        Divider {
            anchors.top: parent.bottom
        }
    }
    Item {
        id: profileContainer
        height: 92
        width: 276
        x: 12
        y: 4
        TapArea {
            id: btnProfile
            height: 90
            width: 90
            Avatar {
                id: portrait
                width: 90
            }
        }
        Label {
            id: profileName
            bold: true
            fit: true
            height: 34
            lineHeight: 0.9
            size: Theme.fontLarge
            width: 176
            wrap: true
            wrapMode: Text.WordWrap
            x: 100
            y: 2
        }
        Picture {
            id: levelBadge
            height: 36
            width: 36
            x: 97
            y: 34
        }
        Label {
            id: profileLevel
            bold: true
            color: Theme.gold
            fit: true
            height: 36
            size: Theme.fontSmall + 1
            width: 138
            x: 138
            y: 34
        }
    }
    ProfileRank {
        id: profileRank
        x: 296
        y: 11
    }
    Counter {
        id: chips
        currency: "chip"
        width: 270
        x: 448
        y: 17
        Figure {
            id: chipValue
        }
    }
    Counter {
        id: golds
        currency: "gold"
        width: 216
        x: 748
        y: 17
        Figure {
            id: goldValue
        }
    }
    Counter {
        id: vip
        currency: "vip"
        width: 210
        x: 992
        y: 17
        Figure {
            id: vipDate
            color: Theme.text
            size: Theme.fontSmall
        }
    }
    IconButton {
        id: btnSetting
        iconName: "settings"
        x: 1218
        y: 13
    }

    Rectangle {
        height: 76
        width: parent.width
        y: 616
        gradient: Gradient {
            GradientStop {
                color: "#e62c2170"
                position: 0
            }
            GradientStop {
                color: "#f5120e36"
                position: 1
            }
        }
        Divider {
            anchors.bottom: parent.top
        }
    }
    CornerButton {
        id: btnFreeChips
        picture: "menu/gift"
        variant: "green"
        x: 14
        y: 597
        Label {
            bold: true
            centered: true
            fit: true
            height: 28
            size: Theme.fontBody
            style: Text.Raised
            styleColor: "#66000000"
            text: qsTrId("LobbyFreeChips")
            width: 140
            x: 100
            y: 25
        }
        Well {
            height: 28
            width: 132
            x: 104
            y: 53
            Label {
                id: freeChipsTimer
                anchors.fill: parent
                bold: true
                centered: true
                color: Theme.goldLight
                size: Theme.fontSmall
            }
        }
    }
    Row {
        id: dock
        x: 272
        y: 592
        DockButton {
            id: btnBonus
            picture: "menu/bonus"
            text: qsTrId("LobbyBonus")
            DockBadge {
                id: badgerBonus
            }
        }
        DockButton {
            id: btnAchievement
            picture: "menu/achievements"
            text: qsTrId("LobbyAchievements")
            DockBadge {
                id: badgerAchievement
            }
        }
        DockButton {
            id: btnLeaderboard
            picture: "menu/trophy"
            text: qsTrId("LobbyLeaderboard")
        }
        DockButton {
            id: btnMessage
            picture: "menu/inbox"
            text: qsTrId("LobbyInbox")
            DockBadge {
                id: badgerMessage
            }
        }
        DockButton {
            id: btnSendChips
            picture: "menu/send"
            text: qsTrId("LobbySendChips")
        }
    }
    CornerButton {
        id: btnShop
        picture: "menu/shop"
        variant: "gold"
        x: 1012
        y: 597
        GradientLabel {
            color: Theme.textOnGold
            font.family: Theme.displayFont
            font.pixelSize: 36
            font.weight: Font.Bold
            height: 66
            text: qsTrId("LobbyShop")
            width: 136
            x: 102
            y: 21
        }
        Badge {
            id: badgerInventory
            visible: false
            x: 230
            y: 10
        }
    }
}
