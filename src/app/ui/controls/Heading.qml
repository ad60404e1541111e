// A gold heading in the display face.
import QtQuick
import app.ui.controls

GradientLabel {
    property int size: Theme.fontTitle

    font.family: Theme.displayFont
    font.pixelSize: size
    font.weight: Font.Bold
    gradient: "gold"
    shadow: true
}
