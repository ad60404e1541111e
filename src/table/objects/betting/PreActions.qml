// The three choices ahead of the turn. Each lies where the button of the same meaning will appear.
import QtQuick
import table.objects.betting

Item {
    id: root

    property int slotWidth: 150
    property int callX: 158

    height: 56

    ToggleCheck {
        id: toggleCheckOrFold

        text: "Check Or Fold"
        width: root.slotWidth
    }
    ToggleCheck {
        id: toggleCallAny

        text: "Call Any"
        width: root.slotWidth
        x: root.callX
    }
    ToggleCheck {
        id: toggleAllIn

        anchors.right: parent.right
        text: "All In"
        width: root.slotWidth
    }
}
