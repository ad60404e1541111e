import QtQuick
import engine

Canvas {
    Item {
        id: splashCanvas

        anchors.fill: parent

        Picture {
            anchors.centerIn: parent
            // It has no edge to keep sharp, and at full size it would delay the first frame.
            detail: 0.2
            height: 900
            keepAspect: false
            source: "effects/glow"
            tint: "#a04632b4"
            width: 1400
        }
        Particles {
            anchors.centerIn: parent
            height: 300
            lifetime: 1.6
            rate: 12
            size: 30
            sources: ["effects/sparkle"]
            speed: 16
            tints: ["#ffe9a3", "#ffffff"]
            width: 760
        }
        Picture {
            anchors.centerIn: parent
            height: 350
            source: "brand/logo"
            width: 700
        }
    }
}
