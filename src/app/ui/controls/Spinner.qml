// A turning ring. It costs nothing while it is hidden.
import QtQuick
import engine

Picture {
    id: root

    property bool running: true

    height: width
    source: "ui/spinner"
    width: 56

    NumberAnimation on rotation  {
        duration: 900
        from: 0
        loops: Animation.Infinite
        running: root.running && root.visible
        to: 360
    }
}
