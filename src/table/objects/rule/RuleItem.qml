import QtQuick
import app.ui.controls

Item {
    id: root

    property int markSize: 24
    property int size: Theme.fontTiny
    property color color: Theme.text

    component Mark: Item {
        property bool allowed: true
        property alias text: caption.text

        height: root.height
        width: root.width / 5

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            color: parent.allowed ? Theme.emerald : Theme.ruby
            name: parent.allowed ? "check_circle" : "prohibited"
            size: root.markSize
        }
        Label {
            id: caption

            anchors.bottom: parent.bottom
            bold: true
            centered: true
            color: root.color
            opacity: parent.allowed ? 1 : 0.55
            size: root.size
            width: parent.width
        }
    }

    height: markSize + size + 8
    width: 300

    Row {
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
