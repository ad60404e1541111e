// A number on a medallion, centred on this point, or `lean` pixels beside it. A nine is gilded.
import QtQuick
import app.ui.controls

Item {
    id: badge

    property string text
    property int size: 30
    property real lean: 0
    property bool lit: text === "9"

    Rectangle {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: badge.lean
        antialiasing: true
        border.color: badge.lit ? Theme.goldLight : Theme.gold
        border.width: 2
        color: badge.lit ? Theme.gold : Theme.night
        height: badge.size
        radius: height / 2
        visible: badge.text !== ""
        width: Math.max(height, 2 * Math.ceil(number.implicitWidth / 2) + 12)

        Label {
            id: number

            anchors.centerIn: parent
            bold: true
            color: badge.lit ? Theme.textOnGold : Theme.text
            size: badge.size * 0.62
            text: badge.text
        }
    }
}
