// A warm glow and two fans of rays that turn against each other behind a prize.
import QtQuick
import engine

Item {
    id: root

    // Ambient motion: the rays turn in steps, about six a second each.
    function stepped(degrees, step) {
        return Math.round(degrees / step) * step;
    }

    height: width
    width: 720

    Picture {
        anchors.fill: parent
        anchors.margins: -0.1 * parent.width
        source: "effects/glow"
        tint: "#b0a23cff"
    }
    Picture {
        id: bglight0

        // The turn goes on smoothly, but the rays, which fill the popup, are only drawn anew at each step.
        property real turn: 0

        anchors.fill: parent
        rotation: root.stepped(turn, 1.2)
        source: "effects/rays"
        tint: "#d0ffc247"

        NumberAnimation on turn  {
            duration: 50000
            from: 0
            loops: Animation.Infinite
            running: root.visible
            to: 360
        }
    }
    Picture {
        id: bglight1

        anchors.fill: parent
        anchors.margins: 0.14 * parent.width
        source: "effects/rays"
        tint: "#90fff1c2"

        property real turn: 0

        rotation: root.stepped(turn, 3)

        NumberAnimation on turn  {
            duration: 20000
            from: 0
            loops: Animation.Infinite
            running: root.visible
            to: -360
        }
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 0.2 * parent.width
        source: "effects/glow"
        tint: "#e0ffd873"
    }
    Particles {
        anchors.fill: parent
        anchors.margins: 0.24 * parent.width
        endScale: 0.2
        lifetime: 1.2
        rate: 9
        size: 34
        sources: ["effects/sparkle"]
        speed: 30
        spin: 90
        tints: ["#ffffff", "#ffe9a3"]
    }
}
