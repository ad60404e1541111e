import QtQuick
import engine

ChoiceCard {
    id: root

    // The name of an EnumCardMode.
    property string cardMode
    // Where each of the four sample tiles lies; an earlier one covers those after it.
    property var places: [0, 0, 0, 0]

    component Sample: Picture {
        required property int index
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.places[index]
        height: 84
        width: 42
        z: -index
    }

    height: 226
    width: 216

    Sample {
        id: card0
        index: 0
        source: "tiles/18"
    }
    Sample {
        id: card1
        index: 1
        source: "tiles/05"
    }
    Sample {
        id: card2
        index: 2
        source: "tiles/12"
    }
    Sample {
        id: card3
        index: 3
        source: "tiles/23"
    }
}
