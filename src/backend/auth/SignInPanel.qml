import QtQuick
import app.ui.controls

Item {
    component PageLink: Button {
        height: 44
        variant: "ghost"
        width: 230
    }
    // Where a button waits while it is off the screen.
    component RestingPlace: Item {
        required property Item button
        property bool onRight: false

        height: button.height
        width: button.width
        x: onRight ? parent.width + 40 : -width - 40
        y: button.y
    }

    anchors.fill: parent

    Panel {
        id: panelAgree

        anchors.horizontalCenter: parent.horizontalCenter
        height: 340
        width: 620
        y: 322

        Shadow {
        }
        Heading {
            text: qsTrId("AgreeTitle")
            height: 44
            size: Theme.fontTitle
            width: parent.width
            y: 18
        }
        Label {
            text: qsTrId("AgreeText")
            centered: true
            height: 116
            lineHeight: 1.1
            width: parent.width - 2 * x
            wrap: true
            x: 36
            y: 64
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            y: 188

            PageLink {
                id: btnTerms

                text: qsTrId("PageTerms")
                iconName: "document"
            }
            PageLink {
                id: btnPrivacy

                text: qsTrId("PagePrivacy")
                iconName: "shield"
            }
        }
        Button {
            id: btnContinue

            text: qsTrId("AgreeContinue")
            anchors.horizontalCenter: parent.horizontalCenter
            height: 64
            variant: "green"
            width: 472
            y: 248
        }
    }
    Button {
        id: btnFacebook

        text: qsTrId("SignInFacebook")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        iconName: "friends"
        size: Theme.fontLarge
        variant: "blue"
        width: 472
        y: 356
    }
    Button {
        id: btnGoogle

        text: qsTrId("SignInPlayGames")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        iconName: "gamepad"
        size: Theme.fontLarge
        variant: "green"
        width: 472
        y: 440
    }
    Button {
        id: btnExit

        text: qsTrId("SignInExit")
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: "power"
        variant: "violet"
        width: 230
        y: 532
    }
    RestingPlace {
        id: posFb

        button: btnFacebook
    }
    RestingPlace {
        id: posGp

        button: btnGoogle
        onRight: true
    }
    RestingPlace {
        id: posEx

        button: btnExit
    }
    Row {
        id: links

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: 652

        PageLink {
            id: btnTerms2

            text: qsTrId("PageTerms")
            iconName: "document"
        }
        PageLink {
            id: btnPrivacy2

            text: qsTrId("PagePrivacy")
            iconName: "shield"
        }
    }
}
