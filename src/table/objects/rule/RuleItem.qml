import QtQuick
import app.ui.controls

Item {
    id: root

    // One short line with no icons, in which the prohibited actions are struck out.
    property bool compact: false
    property int markSize: 24
    property int size: Theme.fontTiny
    property color color: Theme.text

    component Mark: Item {
        property bool allowed: true
        property alias text: caption.text

        height: root.height
        width: root.compact ? caption.implicitWidth + 6 : root.width / 5

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            color: parent.allowed ? Theme.emerald : Theme.ruby
            name: parent.allowed ? "check_circle" : "prohibited"
            size: root.markSize
            visible: !root.compact
        }
        Label {
            id: caption

            anchors.bottom: parent.bottom
            bold: true
            centered: true
            color: !root.compact ? root.color : parent.allowed ? Theme.goldLight : Theme.ruby
            font.strikeout: root.compact && !parent.allowed
            opacity: parent.allowed || root.compact ? 1 : 0.55
            size: root.size
            width: parent.width
        }
    }

    height: compact ? size + 4 : markSize + size + 8
    width: 300

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Mark {
            id: action0
            text: "CHECK"
        }
        Mark {
            id: action1
            text: "CALL"
        }
        Mark {
            id: action2
            text: "RAISE"
        }
        Mark {
            id: action3
            text: "FOLD"
        }
        Mark {
            id: action4
            text: "ALL IN"
        }
    }
}
