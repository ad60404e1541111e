import QtQuick
import app.ui.controls

Panel {
    // "web", or the name of the table's layout.
    property string place: "web"

    height: Math.max(gridCombo.height, 56) + 64
    width: 316
    x: place === "classic" ? Theme.gap : Theme.stageWidth - width - Theme.gap
    y: Theme.stageHeight - height - (place === "web" ? 132 : 84)

    Shadow {
    }
    InputBlocker {
    }
    Heading {
        height: 36
        size: 22
        text: qsTrId("ComboTitle")
        width: parent.width
        y: 10
    }
    Label {
        id: textNoCombo
        centered: true
        color: Theme.textMuted
        height: 56
        size: Theme.fontSmall
        text: qsTrId("ComboNone")
        width: parent.width - 2 * x
        wrap: true
        x: 16
        y: 46
    }
    Grid {
        id: gridCombo
        columns: 2
        spacing: Theme.gapSmall
        x: 16
        y: 48

        ComboItem {
            id: combo0
        }
        ComboItem {
            id: combo1
        }
        ComboItem {
            id: combo2
        }
        ComboItem {
            id: combo3
        }
        ComboItem {
            id: combo4
        }
        ComboItem {
            id: combo5
        }
    }
}
