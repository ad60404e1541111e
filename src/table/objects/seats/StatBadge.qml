// What a seat last did, on a capsule coloured by `stat`.
import QtQuick
import app.ui.controls

Rectangle {
    property string stat
    property alias text: caption.text
    readonly property var colors: ({
            "ALLIN": "#d81f4b",
            "RAISE": "#d9720b",
            "CALL": "#149457",
            "READY": "#149457",
            "CHECK": "#1f78d1",
            "WIN": "#c98d0c",
            "SPLIT": "#c98d0c",
            "FOLD": "#55506e",
            "WAIT": "#55506e",
            "PASS": "#55506e",
            "LOSE": "#9c2440"
        })

    antialiasing: true
    border.color: "#b0ffffff"
    color: colors[stat] ?? Theme.violet
    height: 26
    radius: height / 2
    width: Math.max(72, 2 * Math.ceil(caption.implicitWidth / 2) + 20)

    Label {
        id: caption

        anchors.centerIn: parent
        bold: true
        size: Theme.fontSmall
    }
}
