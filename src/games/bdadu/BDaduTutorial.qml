// How the board pays, page by page: the dealer explains one kind of bet at a time, and its button glows.
import QtQuick
import engine
import app.ui.controls

Canvas {
    sortingLayer: Layer.UI
    sortingOrder: 80

    component KindButton: TapArea {
        id: kindButton

        // From 0 to 1 as it glows.
        property real glow: 0
        property alias caption: kindLabel.text

        height: 44
        width: 128

        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 4
            opacity: kindButton.glow
            radius: 12
        }
        Rectangle {
            anchors.fill: parent
            border.color: Theme.gold
            border.width: 1.5
            color: "#cc005659"
            radius: 8
        }
        Label {
            id: kindLabel

            anchors.centerIn: parent
            bold: true
            size: Theme.fontSmall
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#b3000000"

        TapArea {
            anchors.fill: parent
        }
    }
    Panel {
        height: 440
        width: 900
        x: (parent.width - width) / 2
        y: 120

        Picture {
            height: 300
            source: "dealers/dealergirl2"
            width: 265
            x: 28
            y: 60
        }
        Picture {
            height: 190
            source: "signs/bubble"
            width: 560
            x: 300
            y: 40

            Label {
                id: dealerText

                color: Theme.indigo
                height: parent.height - 44
                size: Theme.fontBody
                verticalAlignment: Text.AlignVCenter
                width: parent.width - 110
                wrap: true
                x: 70
                y: 18
            }
        }
        Grid {
            columnSpacing: 10
            columns: 4
            rowSpacing: 10
            x: 310
            y: 250

            KindButton {
                id: btnSingle

                caption: "SINGLE"
            }
            KindButton {
                id: btnPair

                caption: "PAIR"
            }
            KindButton {
                id: btnSmall

                caption: "SMALL"
            }
            KindButton {
                id: btnBig

                caption: "BIG"
            }
            KindButton {
                id: btnNumber

                caption: "NUMBER"
            }
            KindButton {
                id: btnDouble

                caption: "DOUBLE"
            }
            KindButton {
                id: btnTripleA

                caption: "ANY TRIPLE"
            }
            KindButton {
                id: btnTripleB

                caption: "TRIPLE"
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 26
            anchors.right: parent.right
            anchors.rightMargin: 36
            spacing: 12

            Button {
                id: btnExit

                text: "EXIT"
                variant: "violet"
                width: 120
            }
            Button {
                id: btnBack

                text: "BACK"
                variant: "violet"
                width: 120
            }
            Button {
                id: btnNext

                text: "NEXT"
                width: 120
            }
        }
    }
}
