// The side game's counter along the bottom edge. The web build's is the same, with a smaller speech bubble.
import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    property bool web: false
    property bool isRight: true
    property bool staking: false
    property int dealerIdx: 0
    readonly property int side: isRight ? 1 : -1

    component Answer: Button {
        height: 58
        size: Theme.fontBody
    }

    height: 216
    width: Theme.stageWidth
    y: Theme.stageHeight - height

    // It runs on past the edges, since the slide overshoots.
    Panel {
        height: parent.height + 60
        width: 1350
        x: root.isRight ? parent.width - width + 200 : -200

        Shadow {
        }
        InputBlocker {
        }
    }
    Picture {
        id: dealerImage
        anchors.bottom: parent.bottom
        height: 340
        source: "dealers/miniceme" + root.dealerIdx
        width: 300
        // On the left she stands clear of the chat button.
        x: root.isRight ? parent.width - width - 20 : 66
    }
    Rectangle {
        id: bubble
        anchors.bottom: parent.top
        anchors.bottomMargin: 26
        color: "#fffaf0"
        height: dealerText.height + 20
        radius: 20
        visible: dealerText.text !== ""
        width: dealerText.width + 40
        x: (root.isRight ? dealerImage.x - width + 20 : dealerImage.x + dealerImage.width - 50) + (root.web ? 0 : [root.isRight ? -25 : 0, 0, 50][root.dealerIdx])

        Rectangle {
            antialiasing: true
            color: bubble.color
            height: 22
            rotation: 45
            width: 22
            x: root.isRight ? parent.width - 13 : -9
            y: parent.height - 52
        }
        Label {
            id: dealerText
            anchors.centerIn: parent
            bold: true
            centered: true
            color: Theme.indigo
            fit: true
            height: root.web ? 95 : 84
            size: 21
            width: root.web ? [188, 200, 250][root.dealerIdx] : 440
            wrap: true
            lineHeight: 1.12
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -111 * root.side
        height: parent.height
        width: 364

        Heading {
            height: 60
            size: 40
            text: "MINI CEME"
            width: parent.width
            y: offers.height > 70 ? 12 : 38
        }
        Item {
            id: offers
            anchors.bottom: parent.bottom
            anchors.bottomMargin: height > 70 ? 18 : 44
            height: button0.visible && button1.visible ? 122 : 58
            width: parent.width

            Answer {
                id: button0
                variant: root.staking ? "green" : "violet"
                width: 176
                x: button2.visible ? 0 : 94
            }
            Answer {
                id: button1
                anchors.bottom: parent.bottom
                height: button0.visible ? 50 : 58
                variant: button0.visible ? "ghost" : "green"
                width: 176
                x: 94
            }
            Answer {
                id: button2
                variant: root.staking ? "gold" : "green"
                width: 176
                x: 188
            }
        }
    }
    CemeHands {
        id: hands
        dealerX: 178 * root.side
        playerX: -400 * root.side
        shuffleX: 470 * root.side
        width: parent.width
        y: 22
    }
}
