// A warm glow and two fans of rays behind a prize, which `shop::LightShow` turns for as long as it is shown,
// and sparkles that burst from it until they are put out.
import QtQuick
import engine

Item {
    id: root

    property bool sparkling: true

    height: width
    width: 720

    Picture {
        anchors.fill: parent
        anchors.margins: -0.1 * parent.width
        source: "effects/glow"
        tint: "#b0a23cff"
    }
    // The rays lie within the circle that fits their square, so each fan is clipped to its square unturned:
    // the software renderer then repaints only that square at each step, and not the larger square that holds
    // the turned one, which is up to twice its area.
    Item {
        anchors.fill: parent
        clip: true

        Picture {
            id: bglight0

            anchors.fill: parent
            source: "effects/rays"
            tint: "#d0ffc247"
        }
    }
    Item {
        anchors.fill: parent
        anchors.margins: 0.14 * parent.width
        clip: true

        Picture {
            id: bglight1

            anchors.fill: parent
            source: "effects/rays"
            tint: "#90fff1c2"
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
        stepsPerSecond: 6
        endScale: 0.2
        lifetime: 1.2
        rate: 9
        running: root.sparkling
        size: 34
        sources: ["effects/sparkle"]
        speed: 30
        spin: 90
        tints: ["#ffffff", "#ffe9a3"]
    }
}
