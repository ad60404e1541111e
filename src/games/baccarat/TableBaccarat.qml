// The felt's print: the room's name twice and the twelve areas, the player's on the left, the banker's on the
// right and the four that both sides share between them.
import QtQuick
import engine
import app.ui.controls

Node {
    id: root

    readonly property color playerTint: "#1f5f8f"
    readonly property color bankerTint: "#8f2a2a"
    readonly property color sharedTint: "#2c6b3f"

    Canvas {
        height: 24
        sortingLayer: Layer.Background
        width: 300
        x: -1.45
        y: -1.3

        Label {
            id: roomTextLeft

            anchors.centerIn: parent
            color: "#80ffffff"
            size: Theme.fontSmall - 2
        }
    }
    Canvas {
        height: 24
        sortingLayer: Layer.Background
        width: 300
        x: 1.45
        y: -1.3

        Label {
            id: roomTextRight

            anchors.centerIn: parent
            color: "#80ffffff"
            size: Theme.fontSmall - 2
        }
    }
    BaccaratArea {
        id: bcplayer9

        tint: root.playerTint
        title: "PLAYER 9"
        x: -2.42
        y: 0.5
    }
    BaccaratArea {
        id: bcplayer0

        tint: root.playerTint
        title: "PLAYER 0"
        x: -1.78
        y: 0.5
    }
    BaccaratArea {
        id: bcplayertwin

        tint: root.playerTint
        title: "P. TWIN"
        x: -1.14
        y: 0.5
    }
    BaccaratArea {
        id: bcplayer

        areaHeight: 128
        areaWidth: 240
        large: true
        tint: root.playerTint
        title: "PLAYER"
        x: -1.78
        y: -0.36
    }
    BaccaratArea {
        id: bcdraw

        areaHeight: 52
        areaWidth: 196
        tint: root.sharedTint
        title: "DRAW"
        y: 0.64
    }
    BaccaratArea {
        id: bcdrawqiu

        areaHeight: 52
        areaWidth: 196
        tint: root.sharedTint
        title: "QIUQIU"
        y: 0.21
    }
    BaccaratArea {
        id: bcdrawtwin

        areaHeight: 52
        areaWidth: 196
        tint: root.sharedTint
        title: "TWIN"
        y: -0.22
    }
    BaccaratArea {
        id: bcdrawsix

        areaHeight: 52
        areaWidth: 196
        tint: root.sharedTint
        title: "SIX"
        y: -0.65
    }
    BaccaratArea {
        id: bcbanker

        areaHeight: 128
        areaWidth: 240
        large: true
        tint: root.bankerTint
        title: "BANKER"
        x: 1.78
        y: -0.36
    }
    BaccaratArea {
        id: bcbankertwin

        tint: root.bankerTint
        title: "B. TWIN"
        x: 1.14
        y: 0.5
    }
    BaccaratArea {
        id: bcbanker0

        tint: root.bankerTint
        title: "BANKER 0"
        x: 1.78
        y: 0.5
    }
    BaccaratArea {
        id: bcbanker9

        tint: root.bankerTint
        title: "BANKER 9"
        x: 2.42
        y: 0.5
    }
}
