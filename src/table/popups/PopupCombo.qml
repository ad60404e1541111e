// It stands on the bet panel's card-mode button, which has the same place in every layout.
import QtQuick
import app.ui.controls

Panel {
    height: Math.max(gridCombo.height, 56) + 64
    width: 316
    x: 10
    y: Theme.stageHeight - height - 120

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
