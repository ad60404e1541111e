import QtQuick
import engine
import app.ui.controls

Card {
    height: 112
    width: parent ? parent.width : 0

    Picture {
        id: itemImage

        height: 104
        width: 128
        x: 10
        y: 4
    }
    Heading {
        id: itemName

        height: 44
        horizontalAlignment: Text.AlignLeft
        size: 27
        width: merchantImage.x - x - Theme.gap
        x: 152
        y: 18
    }
    Row {
        spacing: Theme.gapLarge
        x: itemName.x + 3
        y: 66

        Label {
            id: transactionDate

            color: Theme.textMuted
        }
        Label {
            id: transactionId

            color: Theme.textFaint
        }
    }
    Picture {
        id: merchantImage

        anchors.verticalCenter: parent.verticalCenter
        height: 50
        width: 160
        x: buttonGet.x - width - Theme.gapLarge
    }
    Button {
        id: buttonGet

        anchors.verticalCenter: parent.verticalCenter
        height: 60
        iconName: "download"
        text: qsTrId("ShopClaim")
        variant: "green"
        x: parent.width - width - 22
    }
}
