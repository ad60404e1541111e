// A ruby ribbon with a caption.
import QtQuick
import engine
import app.ui.controls

Picture {
    property alias text: caption.text

    height: width / 4
    source: "signs/ribbon"
    width: 520

    Heading {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        height: 0.45 * parent.height
        size: 0.062 * parent.width
        width: 0.7 * parent.width
        y: 0.175 * parent.height
    }
}
