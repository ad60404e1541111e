import QtQuick
import engine

Picture {
    anchors.verticalCenter: parent.verticalCenter
    height: width
    visible: source !== ""
    width: 28
}
