import QtQuick
import engine
import app.ui.controls

Canvas {
    height: 320
    sortingLayer: Layer.UI
    sortingOrder: 60
    width: 480

    Picture {
        anchors.centerIn: userSprite
        height: 480
        source: "effects/rays"
        tint: Theme.gold
        width: 480
    }
    // The name's plate lies under the ribbon, and only a seat's banner has one: the house's has no name.
    Picture {
        anchors.fill: parent
        source: "signs/clean_sweep_plate"
        visible: username.text !== ""
    }
    Picture {
        anchors.fill: parent
        source: "signs/clean_sweep"
    }
    Picture {
        id: userSprite

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -32
        crop: true
        height: 120
        radius: 60
        width: 120
    }
    Heading {
        id: labelname

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 66
        height: 48
        outline: 2
        size: 36
        width: 340
    }
    Label {
        id: username

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 117
        bold: true
        centered: true
        fit: true
        width: 220
    }
    Particles {
        id: confetti

        anchors.centerIn: userSprite
        burst: 50
        gravity: 320
        lifetime: 1.8
        rate: 20
        size: 16
        sources: ["effects/confetti"]
        speed: 330
        spin: 420
        spread: 200
        tints: ["#ff5d73", "#f5c451", "#43e09a", "#62b8ff"]
        visible: false
    }
}
