import QtQuick
import engine

Canvas {
    // What the sign-in opens on comes up as the splash fades, so that the one turns into the other with no
    // dark moment between. It is loaded only once the fade begins, so as not to hold back the first frame.
    Item {
        anchors.fill: parent
        opacity: 1 - splashCanvas.opacity
        visible: opacity > 0

        Picture {
            anchors.fill: parent
            crop: true
            source: parent.visible ? "menu/backdrop" : ""
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            detail: 0.2
            height: 900
            keepAspect: false
            source: parent.visible ? "effects/glow" : ""
            tint: "#d00c0828"
            width: 1100
            y: -20
        }
    }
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
