// A gold hairline that fades out at both ends.
import QtQuick
import engine

Picture {
    property bool vertical: false

    height: vertical ? parent.height : 2
    keepAspect: false
    source: vertical ? "ui/divider_vertical" : "ui/divider"
    width: vertical ? 2 : parent.width
}
