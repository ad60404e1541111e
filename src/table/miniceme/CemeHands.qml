import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    property bool titled: false
    // From the middle of the panel.
    property int dealerX
    property int playerX
    property int shuffleX

    component Hand: Well {
        property alias title: title.text

        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        width: 176

        Label {
            id: title
            bold: true
            centered: true
            color: Theme.goldLight
            height: 34
            size: Theme.fontSmall
            visible: root.titled
            width: parent.width
            y: 2
        }
        Picture {
            height: 128
            opacity: 0.18
            source: "tiles/slot"
            width: 64
            x: 19
            y: 38
        }
        Picture {
            height: 128
            opacity: 0.18
            source: "tiles/slot"
            width: 64
            x: 93
            y: 38
        }
    }
    component Tile: Picture {
        height: 128
        width: 64
        y: 38
    }
    component Value: Picture {
        property alias text: figure.text

        height: 58
        source: "ui/round_gold"
        visible: text !== ""
        width: 58
        x: 140
        y: -22

        Label {
            id: figure
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            bold: true
            color: Theme.textOnGold
            size: 32
        }
    }

    height: 180

    Item {
        id: posShuffle
        x: root.width / 2 + root.shuffleX
        y: 90
    }
    Hand {
        anchors.horizontalCenterOffset: root.dealerX
        title: qsTrId("DEALER")

        Tile {
            id: card0
            x: 19
        }
        Tile {
            id: card1
            x: 93
        }
        Value {
            id: value0
        }
    }
    Hand {
        anchors.horizontalCenterOffset: root.playerX
        title: qsTrId("CemeYou")

        Tile {
            id: card2
            x: 19
        }
        Tile {
            id: card3
            x: 93
        }
        Value {
            id: value1
        }
    }
}
