import QtQuick
import engine

Item {
    component Spark: Picture {
        height: 30
        source: "effects/sparkle"
        tint: "#c0ffe9a3"
        width: 30
    }

    anchors.fill: parent

    Picture {
        anchors.fill: parent
        crop: true
        source: "menu/backdrop"
    }
    Rectangle {
        id: glow

        anchors.fill: parent
        color: "#1cff5d9e"
        opacity: 0
    }
    Spark {
        id: spark0

        x: 90
        y: 120
    }
    Spark {
        id: spark1

        x: 250
        y: 260
    }
    Spark {
        id: spark2

        x: 420
        y: 90
    }
    Spark {
        id: spark3

        x: 640
        y: 150
    }
    Spark {
        id: spark4

        x: 830
        y: 70
    }
    Spark {
        id: spark5

        x: 1010
        y: 230
    }
    Spark {
        id: spark6

        x: 1180
        y: 130
    }
    Spark {
        id: spark7

        x: 1230
        y: 330
    }
}
