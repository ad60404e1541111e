import QtQuick
import app.ui.controls
import app.ui.loading

Item {
    Heading {
        height: 72
        horizontalAlignment: Text.AlignLeft
        text: qsTrId(contentRequest.visible ? "SocialRequests" : "SocialFriends")
        size: Theme.fontTitle
        width: 250
        x: 22
        y: 4
    }
    Label {
        id: countDown
        anchors.right: buttonRefresh.left
        anchors.rightMargin: Theme.gap
        color: Theme.goldLight
        height: 72
        size: Theme.fontSmall
    }
    IconButton {
        id: buttonRefresh
        anchors.right: parent.right
        anchors.rightMargin: 18
        iconName: "refresh"
        variant: "gold"
        visible: false
        y: 10
    }
    Button {
        id: buttonInvite
        anchors.right: parent.right
        anchors.rightMargin: 18
        height: 48
        iconName: "share"
        text: qsTrId("SocialInvite")
        visible: false
        width: 150
        y: 13
    }
    Divider {
        width: parent.width - 36
        x: 18
        y: 72
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 10
        anchors.topMargin: 78
        antialiasing: true
        border.color: "#30f5c451"
        color: "#a8041510"
        radius: Theme.radius
    }
    Item {
        anchors.fill: parent
        anchors.margins: 16
        anchors.rightMargin: 6
        anchors.topMargin: 84
        visible: !panelLoginFacebook.visible

        Item {
            id: contentFriend
            anchors.fill: parent

            ScrollList {
                id: scrollFriend
                anchors.fill: parent
                anchors.bottomMargin: infoTextFull.visible ? 52 : 0
            }
            Notice {
                id: infoTextFriend
                iconName: "add_friend"
                text: qsTrId("SocialNoFriends")
            }
            Pill {
                id: infoTextFull
                anchors.bottom: parent.bottom
                height: 42
                visible: false
                width: scrollFriend.innerWidth
                Label {
                    anchors.fill: parent
                    centered: true
                    color: Theme.goldLight
                    size: Theme.fontSmall
                    text: qsTrId("SocialListFull")
                }
            }
        }
        Item {
            id: contentRequest
            anchors.fill: parent
            visible: false

            ScrollList {
                id: scrollRequest
                anchors.fill: parent
                anchors.bottomMargin: infoTextBlock.visible ? 98 : 64
            }
            Notice {
                id: infoTextRequest
                iconName: "inbox"
                text: qsTrId("SocialNoRequests")
            }
            Label {
                id: infoTextBlock
                anchors.bottom: toggleBlockRequest.top
                centered: true
                color: Theme.goldLight
                height: 40
                size: Theme.fontSmall + 1
                text: qsTrId("SocialBlocked")
                visible: false
                width: parent.width
            }
            Button {
                id: toggleBlockRequest
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                checkable: true
                height: 52
                iconName: checked ? "unlock" : "block"
                text: "Block All Request"
                variant: checked ? "gold" : "red"
                width: 300
            }
        }
    }
    Notice {
        id: panelLoginFacebook
        iconName: "lock"
        text: qsTrId("Generic024")
    }
    LoadingCircle {
        id: loadingCircle
    }
}
