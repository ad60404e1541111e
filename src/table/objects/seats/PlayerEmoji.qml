import QtQuick

AnimatedImage {
    height: width
    playing: visible
    visible: false
    width: 88
}
