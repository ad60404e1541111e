// A capsule of the top bar: a currency's sign, room for its figure, and a button that leads to the shop.
import QtQuick
import engine
import app.ui.controls

Pill {
    id: root

    property string currency
    default property alias figure: field.data

    border.color: Theme.goldDark
    height: 44

    Picture {
        id: sign
        anchors.verticalCenter: parent.verticalCenter
        height: 54
        source: "currency/" + root.currency
        width: 54
        x: -12
    }
    Item {
        id: field
        anchors.fill: parent
        anchors.leftMargin: 46
        anchors.rightMargin: 44
    }
    IconButton {
        id: plus
        anchors.verticalCenter: parent.verticalCenter
        iconName: "plus"
        variant: "green"
        width: 48
        x: parent.width - 42
    }
}
