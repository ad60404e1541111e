// A gold-trimmed surface that stands on its own over a scene.
import QtQuick
import engine

Picture {
    id: root

    border: 18
    source: "ui/panel"

    // The picture's middle is opaque, but a picture with see-through corners is blended as a whole. Saying so
    // with a plain surface beneath lets the renderer skip whatever lies under the panel when it changes, such as
    // the moving city behind the lobby, and paint only the strip around.
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.border
        color: "#1f1852"
        visible: root.source === "ui/panel" && root.tint.a === 1
        z: -1
    }
}
