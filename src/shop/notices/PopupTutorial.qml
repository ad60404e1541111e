import QtQuick
import engine
import app.ui.controls

Item {
    id: root

    // The cut-out: its centre and size.
    property real holeX: width / 2
    property real holeY: height / 2
    property real holeWidth: 0
    property real holeHeight: 0
    property bool holeRound: true
    // Where the explanation stands against the cut-out: "b" below, "t" above or "c" beside it, then "l" to
    // its left, "r" to its right or "c" centred on it.
    property string anchor: "bc"

    height: Theme.stageHeight
    width: Theme.stageWidth

    InputBlocker {
    }
    Item {
        id: baseMask

        readonly property real radius: Math.min(root.holeRound ? height : 16, width / 2, height / 2)

        height: Math.round(root.holeHeight)
        width: Math.round(root.holeWidth)
        x: Math.round(root.holeX - width / 2)
        y: Math.round(root.holeY - height / 2)

        // The dark around the cut-out's box is the border of a rectangle larger than the screen.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            border.color: Theme.dim
            border.width: 1.5 * root.width
            color: "transparent"
        }
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                anchors.fill: parent
                anchors.margins: -border.width
                border.color: Theme.dim
                border.width: 40
                color: "transparent"
                radius: baseMask.radius + border.width
            }
        }
        Rectangle {
            anchors.fill: parent
            border.color: Theme.gold
            border.width: 3
            color: "transparent"
            radius: baseMask.radius
        }
    }
    Panel {
        id: explanation

        height: textInfo.implicitHeight + 44
        width: 420
        readonly property real gap: 16
        // The side that the anchor names, or the other one where that side has no room.
        readonly property real wantedX: {
            const left = baseMask.x, right = baseMask.x + baseMask.width;
            const away = root.anchor[0] === "c" ? gap : 0;
            const before = left - width - away, after = right + away;
            switch (root.anchor[1]) {
            case "l":
                return before >= Theme.gap ? before : after;
            case "r":
                return after + width <= root.width - Theme.gap ? after : before;
            default:
                return root.holeX - width / 2;
            }
        }
        readonly property real wantedY: {
            const above = baseMask.y - height - gap, below = baseMask.y + baseMask.height + gap;
            switch (root.anchor[0]) {
            case "t":
                return above >= Theme.gap ? above : below;
            case "b":
                return below + height <= root.height - Theme.gap ? below : above;
            default:
                return root.holeY - height / 2;
            }
        }

        x: Math.max(Theme.gap, Math.min(root.width - width - Theme.gap, Math.round(wantedX)))
        y: Math.max(Theme.gap, Math.min(root.height - height - Theme.gap, Math.round(wantedY)))

        Label {
            id: textInfo

            anchors.centerIn: parent
            centered: true
            lineHeight: 1.1
            size: Theme.fontLarge
            width: parent.width - 48
            wrap: true
        }
    }
    PopupFrame {
        id: welcomeNComplete

        closable: false
        windowHeight: dontShow.visible ? 540 : 460
        windowWidth: 720

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 200
            source: "brand/logo"
            width: 400
        }
        Heading {
            id: title1

            height: 56
            size: 40
            width: parent.width
            y: 204
        }
        Label {
            id: title2

            centered: true
            height: 60
            size: Theme.fontLarge
            width: parent.width
            wrap: true
            y: 260
        }
        Column {
            id: dontShow

            width: parent.width
            y: 330

            CheckBox {
                id: toggleShow

                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("TutorToggle-1")
            }
            Label {
                centered: true
                color: Theme.textFaint
                size: Theme.fontSmall
                text: qsTrId("TutorToggle-2")
                width: parent.width
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: welcomeNComplete.visible ? 286 + welcomeNComplete.windowHeight / 2 : (root.height - height) / 2

        Button {
            id: btnExit

            text: btnContinue.visible ? qsTrId("TutorLeave") : qsTrId("TutorPlay")
            variant: btnContinue.visible ? "violet" : "green"
            width: 204
        }
        Button {
            id: btnContinue

            text: qsTrId("Generic014")
            variant: "green"
            width: 204
        }
    }
}
