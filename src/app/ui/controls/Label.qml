// Plain text, never read as markup. With a set width it is elided; with `fit` it shrinks first.
import QtQuick
import app.ui.controls

Text {
    property int size: Theme.fontBody
    property bool bold: false
    property bool fit: false
    property bool wrap: false
    property bool centered: false

    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.bodyFont
    font.pixelSize: size
    font.weight: bold ? Font.Black : Font.Medium
    fontSizeMode: !fit ? Text.FixedSize : wrap ? Text.Fit : Text.HorizontalFit
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    minimumPixelSize: Theme.fontTiny
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
}
