import QtQuick
import engine
import app.ui.controls
import shop.rewards

Item {
    height: Theme.stageHeight
    width: Theme.stageWidth

    Rectangle {
        id: dim

        anchors.fill: parent
        color: modalBonus.visible ? "#e80a0520" : Theme.dim

        InputBlocker {
        }
    }
    Item {
        id: modalWindow

        anchors.fill: parent

        Item {
            id: modalBonus

            anchors.fill: parent

            LightShow {
                id: lights

                anchors.centerIn: crown
            }
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("PremiumBonusRibbon")
                width: 600
                y: 50
            }
            Picture {
                id: crown

                anchors.horizontalCenter: parent.horizontalCenter
                height: width
                source: "menu/premium"
                width: 300
                y: 186
            }
            Label {
                bold: true
                centered: true
                lineHeight: 1.15
                size: 26
                style: Text.Outline
                styleColor: Theme.night
                text: qsTrId("PremiumBonusText")
                width: parent.width
                y: 510
            }
            Button {
                id: buttonClaim

                anchors.horizontalCenter: parent.horizontalCenter
                height: 68
                picture: "currency/gold"
                size: 26
                text: qsTrId("BonusClaim")
                variant: "green"
                width: 300
                y: 606
            }
        }
        PopupFrame {
            id: modalInfo

            closable: false
            title.text: qsTrId("PremiumInfoTitle")
            windowHeight: 490
            windowWidth: 800

            Label {
                bold: true
                centered: true
                color: Theme.goldLight
                height: 70
                size: Theme.fontBody + 2
                text: qsTrId("PremiumInfoRefused")
                width: parent.width - 2 * x
                wrap: true
                x: 60
            }
            Picture {
                height: width
                source: "menu/premium"
                width: 220
                x: 6
                y: 90
            }
            Column {
                spacing: Theme.gap
                width: parent.width - x
                x: 250
                y: 80

                Repeater {
                    model: [["currency/gold", qsTrId("PremiumInfoGolds")], ["signs/admin", qsTrId("PremiumInfoRules")], ["menu/shop", qsTrId("PremiumInfoShop")]]

                    RowBackground {
                        height: 72
                        width: parent ? parent.width : 0

                        Picture {
                            height: width
                            source: modelData[0]
                            width: 44
                            x: 14
                            y: 14
                        }
                        Label {
                            height: parent.height
                            text: modelData[1]
                            width: parent.width - x - Theme.gap
                            wrap: true
                            x: 72
                        }
                    }
                }
            }
            Button {
                id: buttonClose

                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: "OK"
                variant: "green"
                width: 204
            }
        }
    }
}
