import QtQuick
import engine
import app.ui.controls
import app.ui.loading

PopupFrame {
    title.text: qsTrId("SocialProfile")
    windowHeight: 610
    windowWidth: 1120

    Item {
        id: panels
        anchors.fill: parent

        Avatar {
            id: profileImage
            width: 132
        }
        TapArea {
            id: buttonProfile
            anchors.fill: profileImage
            Pill {
                height: 28
                lit: true
                width: 104
                x: 14
                y: 108
                Label {
                    anchors.fill: parent
                    bold: true
                    centered: true
                    size: Theme.fontTiny
                    text: qsTrId("SocialChangeAvatar")
                }
            }
        }
        NameEditor {
            id: names
            height: 132
            width: 236
            x: 146
        }
        TapArea {
            id: buttonCopyGameId
            height: 44
            pressedScale: 0.99
            width: 382
            y: 138
            Pill {
                height: 34
                width: parent.width
                y: 5
                Label {
                    bold: true
                    color: Theme.textFaint
                    height: 34
                    size: Theme.fontTiny
                    text: "ID"
                    x: 16
                }
                Label {
                    id: profileId
                    fit: true
                    height: 34
                    size: Theme.fontSmall
                    width: 296
                    x: 42
                }
                Icon {
                    color: Theme.gold
                    name: "copy"
                    size: 20
                    x: 346
                    y: 7
                }
            }
        }
        Column {
            spacing: buttonCopyGameId.visible ? 6 : 14
            width: 382
            y: buttonCopyGameId.visible ? 190 : 158

            Item {
                height: 66
                width: parent.width
                ProgressBar {
                    id: profileLevel
                    height: 30
                    variant: "blue"
                    width: parent.width - x
                    x: 66
                    y: 18
                }
                Picture {
                    id: levelBadge
                    height: 66
                    width: 66
                }
            }
            ValueRow {
                caption: qsTrId("SocialChips")
                picture: "currency/chip"
                ValueLabel {
                    id: profileChips
                }
            }
            ValueRow {
                caption: qsTrId("SocialGolds")
                picture: "currency/gold"
                ValueLabel {
                    id: profileGolds
                }
            }
            ValueRow {
                caption: "VIP"
                picture: "currency/vip"
                ValueLabel {
                    id: profileVipDate
                }
            }
            ValueRow {
                id: rank
                caption: qsTrId("Generic031")
                picture: "menu/trophy"
                ValueLabel {
                    id: profileRank
                }
                Label {
                    anchors.right: profileScore.right
                    color: Theme.textMuted
                    height: 20
                    size: Theme.fontTiny
                    text: qsTrId("SocialScore")
                    visible: profileScore.text !== ""
                    y: 7
                }
                ValueLabel {
                    id: profileScore
                    color: Theme.text
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        Row {
            id: nav
            spacing: Theme.gapSmall
            x: 401

            Tab {
                id: tabStats
                iconName: "chart"
                text: qsTrId("SocialStatistics")
                width: 328
            }
            Tab {
                id: tabAchievements
                iconName: "medal"
                text: qsTrId("SocialAchievements")
                width: 328
            }
        }
        ProfileStats {
            id: stats
            height: 474
            width: 663
            x: 401
            y: 56
        }
        Well {
            id: pageAchievements
            anchors.fill: stats
            ScrollList {
                id: scrollRect
                anchors.fill: parent
                anchors.margins: 8
                anchors.rightMargin: 2
            }
        }
    }
    Label {
        id: infoMissing
        anchors.fill: parent
        centered: true
        color: Theme.textMuted
        size: Theme.fontLarge
        text: qsTrId("SocialNoProfile")
    }
    LoadingProgress {
        id: progressCircle
    }
}
