import QtQuick
import engine
import app.ui.controls
import app.ui.loading

PopupFrame {
    component Board: Tab {
        height: 48
        width: 212
    }
    component Header: Label {
        bold: true
        centered: true
        color: Theme.textMuted
        fit: true
        font.capitalization: Font.AllUppercase
        height: 30
        size: Theme.fontTiny
    }

    title.text: qsTrId("LobbyLeaderboard")
    windowHeight: 650
    windowWidth: 1216

    Row {
        id: toggleGroupTop
        spacing: Theme.gapSmall
        Tab {
            id: toggleQiuQiu
            iconName: "domino"
            text: "QIUQIU"
        }
        Tab {
            id: toggleBaccarat
            iconName: "crown"
            text: "BACCARAT"
        }
        Tab {
            id: toggleInfo
            iconName: "info"
            text: "INFO"
            width: 120
        }
    }
    Row {
        anchors.right: parent.right
        spacing: Theme.gap
        Label {
            id: periode
            bold: true
            color: Theme.textMuted
            height: 44
            size: Theme.fontSmall + 1
        }
        Pill {
            height: 38
            width: 200
            y: 3
            Icon {
                color: Theme.gold
                name: "clock"
                size: 20
                x: 12
                y: 9
            }
            Label {
                id: timerCountdown
                anchors.fill: parent
                anchors.leftMargin: 30
                bold: true
                centered: true
                color: Theme.goldLight
                size: Theme.fontSmall + 1
            }
        }
    }
    Item {
        id: boardPanels
        anchors.fill: parent
        anchors.topMargin: 58

        Column {
            id: toggleGroupQiuQiu
            spacing: 2
            Board {
                text: qsTrId("LobbyBoardRank")
            }
            Board {
                text: "Double Dragons"
            }
            Board {
                text: "Big Is Good"
            }
            Board {
                text: "Big Biggest"
            }
            Board {
                text: "Just Nine Dots"
            }
            Board {
                text: "Small Smallest"
            }
            Board {
                text: "The Twins"
            }
            Board {
                text: "Son of Evil"
            }
        }
        Column {
            id: toggleGroupBaccarat
            spacing: 2
            Board {
                text: "Player"
            }
            Board {
                text: "Draw"
            }
            Board {
                text: "Qiu"
            }
            Board {
                text: "Twin"
            }
            Board {
                text: "Six"
            }
        }
        Well {
            height: parent.height
            width: 880
            x: 222

            Item {
                x: 8
                y: 2
                Header {
                    text: "#"
                    width: 66
                    x: 4
                }
                Header {
                    centered: false
                    text: qsTrId("LobbyPlayer")
                    width: 150
                    x: 128
                }
                Header {
                    centered: false
                    text: "Level"
                    width: 150
                    x: 330
                }
                Header {
                    text: qsTrId("LobbyPlayed")
                    width: 76
                    x: 490
                }
                Header {
                    text: qsTrId("LobbyWon")
                    width: 170
                    x: 570
                }
                Header {
                    text: qsTrId("LobbyScore")
                    width: 100
                    x: 744
                }
            }
            Column {
                id: topSection
                height: 168
                spacing: 3
                width: scrollCurrent.innerWidth
                x: 8
                y: 32
            }
            Divider {
                visible: topSection.visible
                y: scrollCurrent.y - 7
            }
            ScrollList {
                id: scrollCurrent
                anchors.fill: parent
                anchors.margins: 8
                anchors.rightMargin: 2
                anchors.topMargin: topSection.visible ? topSection.height + 44 : 32
                spacing: 3
            }
            LoadingProgress {
                id: loadingProgress
            }
        }
        IconButton {
            id: btnUp
            anchors.bottom: btnDown.top
            anchors.bottomMargin: Theme.gap
            anchors.right: parent.right
            iconName: "chevron_up"
            width: 50
        }
        IconButton {
            id: btnDown
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            iconName: "chevron_down"
            width: 50
        }
    }
    Well {
        id: infoPanel
        anchors.fill: boardPanels

        Picture {
            anchors.centerIn: cup
            height: 420
            opacity: 0.25
            source: "effects/rays"
            tint: Theme.gold
            width: 420
        }
        Picture {
            id: cup
            anchors.verticalCenter: parent.verticalCenter
            height: 220
            source: "menu/trophy"
            width: 220
            x: 100
        }
        RichLabel {
            anchors.fill: parent
            anchors.leftMargin: 420
            anchors.margins: Theme.gapLarge
            lineHeight: 1.15
            text: qsTrId("LobbyBoardInfo")
        }
    }
}
