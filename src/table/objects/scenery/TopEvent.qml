// The event banner. As `docked` goes from 0 to 1 the marquee gives way to a small badge.
import QtQuick
import engine
import app.ui.controls

Canvas {
    id: root

    property real docked: 0

    function mix(large, small) {
        return large + (small - large) * Math.max(0, Math.min(1, docked));
    }

    height: mix(250, 70)
    width: mix(400, 190)

    TapArea {
        id: button

        anchors.fill: parent

        Picture {
            anchors.fill: parent
            keepAspect: false
            opacity: root.mix(1, 0)
            source: "signs/event"
        }
        Card {
            anchors.fill: parent
            lit: true
            opacity: root.mix(0, 1)
        }
        Label {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            bold: true
            centered: true
            color: Theme.goldLight
            fit: true
            height: root.mix(64, 36)
            lineHeight: 0.9
            size: root.mix(Theme.fontTitle, Theme.fontSmall)
            width: root.mix(320, 170)
            wrap: true
            y: root.mix(90, 5)
        }
        Label {
            id: timer

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: title.bottom
            bold: true
            height: root.mix(38, 22)
            size: root.mix(Theme.fontTitle, Theme.fontSmall)
        }
        Label {
            id: info

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: timer.bottom
            color: Theme.textMuted
            size: Theme.fontSmall
            text: qsTrId("EventSpecial")
        }
        Item {
            id: posLeft

            x: 14
            y: 4
        }
        Item {
            id: posRight

            x: parent.width - 14
            y: 4
        }
        Picture {
            id: lightSpark

            height: 36
            source: "effects/sparkle"
            width: 36
        }
    }
}
