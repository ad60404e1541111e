// A warm glow and two fans of rays that turn against each other behind a prize. Held `still`, it is a
// picture that costs no drawing until it moves again.
import QtQuick
import engine

Item {
    id: root

    property bool still: false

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

        anchors.fill: parent
        source: "effects/rays"
        tint: "#d0ffc247"
    }
    Picture {
        id: bglight1

        anchors.fill: parent
        anchors.margins: 0.14 * parent.width
        source: "effects/rays"
        tint: "#90fff1c2"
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
        stepsPerSecond: 6
        endScale: 0.2
        lifetime: 1.2
        rate: 9
        running: !root.still
        size: 34
        sources: ["effects/sparkle"]
        speed: 30
        spin: 90
        tints: ["#ffffff", "#ffe9a3"]
    }

    // Ambient motion, six steps a second: the outer fan turns once in 50 s, the inner one back in 20 s. Only
    // pauses run between the steps, so nothing ticks and nothing is drawn until the next one.
    SequentialAnimation {
        loops: Animation.Infinite
        running: root.visible && !root.still

        PauseAnimation {
            duration: 1000 / 6
        }
        ScriptAction {
            script: {
                bglight0.rotation = (bglight0.rotation + 1.2) % 360;
                bglight1.rotation = (bglight1.rotation - 3) % 360;
            }
        }
    }
}
