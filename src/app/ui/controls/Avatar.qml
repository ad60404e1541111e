// A round portrait in a metal ring. C++ sets the face through `picture`.
import QtQuick
import engine

Item {
    id: root

    property alias picture: picture
    property alias source: picture.source
    // gold, silver or violet
    property string ring: "gold"

    height: width
    width: 72

    Picture {
        anchors.fill: picture
        source: "ui/portrait"
    }
    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: Math.round(root.width * 0.05)
        crop: true
        radius: width / 2
    }
    Picture {
        anchors.fill: parent
        source: "ui/ring_" + root.ring
    }
}
