// A gold-trimmed surface that stands on its own over a scene.
import QtQuick
import engine

Picture {
    border: 18
    source: "ui/panel"
}
