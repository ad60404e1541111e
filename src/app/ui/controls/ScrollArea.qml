// A clipped view that scrolls up and down over `contentHeight`.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

Flickable {
    // The width that is clear of the scroll bar.
    readonly property real innerWidth: width - 12

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true

    T.ScrollBar.vertical: ScrollBar {
    }
}
