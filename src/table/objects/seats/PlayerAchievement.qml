import QtQuick
import engine
import app.ui.controls

Item {
    height: 120
    width: 180

    Picture {
        id: acvImage

        anchors.centerIn: parent
        height: 88
        width: 88
    }
    Heading {
        id: acvHeaderText

        height: 24
        outline: 2.5
        size: Theme.fontBody
        text: "ACHIEVEMENT"
        width: parent.width
    }
    Heading {
        id: acvTitleText

        height: 30
        outline: 2.5
        size: Theme.fontLarge
        width: parent.width
        y: acvImage.source ? 86 : 14
    }
}
