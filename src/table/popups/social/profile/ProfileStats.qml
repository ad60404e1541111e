import QtQuick
import app.ui.controls

Well {
    Row {
        id: toggleGroup
        spacing: Theme.gapSmall
        x: 12
        y: 12

        Tab {
            id: toggleQiuQiu
            height: 44
            text: "QiuQiu"
            variant: checked ? "blue" : "ghost"
            width: 209
        }
        Tab {
            id: toggleQiuQiuP
            height: 44
            text: "QiuQiu Premium"
            variant: checked ? "blue" : "ghost"
            width: 209
        }
        Tab {
            id: toggleTexas
            height: 44
            text: "Hold'em"
            variant: checked ? "blue" : "ghost"
            width: 209
        }
    }
    Row {
        spacing: Theme.gapSmall
        x: 12
        y: 66

        ShareCell {
            id: result0
            caption: qsTrId("SocialWin")
            color: Theme.emerald
        }
        ShareCell {
            id: result1
            caption: qsTrId("SocialLose")
            color: Theme.ruby
        }
        ShareCell {
            id: result2
            caption: qsTrId("SocialSplit")
            color: Theme.sapphire
        }
        Card {
            height: 78
            lit: true
            width: 252
            Label {
                centered: true
                color: Theme.textMuted
                height: 22
                size: Theme.fontTiny + 1
                text: qsTrId("SocialHighestWin")
                width: parent.width
                y: 5
            }
            Amount {
                id: statHigh
                centered: true
                currency: toggleQiuQiuP.checked ? "gold" : "chip"
                size: 26
                width: parent.width
                y: 31
            }
        }
    }
    Row {
        spacing: Theme.gapSmall
        x: 12
        y: 150

        ShareCell {
            id: action0
            caption: "All In"
        }
        ShareCell {
            id: action1
            caption: "Fold"
        }
        ShareCell {
            id: action2
            caption: "Call"
        }
        ShareCell {
            id: action3
            caption: "Raise"
        }
        ShareCell {
            id: action4
            caption: "Check"
        }
    }
    Label {
        id: heading
        bold: true
        color: Theme.gold
        height: 30
        size: Theme.fontSmall
        text: qsTrId("SocialSpecialHands")
        x: 16
        y: 240
    }
    Divider {
        anchors.left: heading.right
        anchors.margins: Theme.gap
        anchors.right: parent.right
        y: 255
    }
    Column {
        id: specialQiuQiu
        x: 16
        y: 274
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            DominoHandCell {
                id: dominoHand0
            }
            DominoHandCell {
                id: dominoHand1
            }
            DominoHandCell {
                id: dominoHand2
            }
            DominoHandCell {
                id: dominoHand3
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            DominoHandCell {
                id: dominoHand4
            }
            DominoHandCell {
                id: dominoHand5
            }
            DominoHandCell {
                id: dominoHand6
            }
        }
    }
    Grid {
        id: specialTexas
        columns: 5
        rowSpacing: 12
        x: 16
        y: 278

        PokerHandCell {
            id: pokerHand0
            caption: "Royal Flush"
            cards: "s10 s11 s12 s13 s14"
        }
        PokerHandCell {
            id: pokerHand1
            caption: "Straight Flush"
            cards: "h05 h06 h07 h08 h09"
        }
        PokerHandCell {
            id: pokerHand2
            caption: "Four of a Kind"
            cards: "s09 h09 c09 d09"
        }
        PokerHandCell {
            id: pokerHand3
            caption: "Full House"
            cards: "s13 h13 c13 d04 s04"
        }
        PokerHandCell {
            id: pokerHand4
            caption: "Flush"
            cards: "d02 d05 d08 d11 d14"
        }
        PokerHandCell {
            id: pokerHand5
            caption: "Straight"
            cards: "c04 h05 s06 d07 c08"
        }
        PokerHandCell {
            id: pokerHand6
            caption: "Three of a Kind"
            cards: "s07 h07 c07"
        }
        PokerHandCell {
            id: pokerHand7
            caption: "Two Pair"
            cards: "s11 h11 c03 d03"
        }
        PokerHandCell {
            id: pokerHand8
            caption: "Pair"
            cards: "s12 h12"
        }
        PokerHandCell {
            id: pokerHand9
            caption: "High Card"
            cards: "s14"
        }
    }
}
