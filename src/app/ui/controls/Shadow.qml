// A soft shadow under its parent.
import QtQuick
import engine

Picture {
    anchors.bottomMargin: -38
    anchors.fill: parent
    anchors.margins: -30
    anchors.topMargin: -22
    border: 60
    source: "ui/shadow"
    z: -1
}
