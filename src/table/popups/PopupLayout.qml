import QtQuick
import engine
import app.ui.controls

PopupFrame {
    // A small table; its children are the bet buttons.
    component Preview: Rectangle {
        anchors.fill: parent
        color: Theme.night
        radius: 8

        Picture {
            height: 138
            source: "table/free_base"
            tint: "#1f8a5b"
            width: 280
            x: 7
            y: 4
        }
        Picture {
            height: 138
            source: "table/free_border"
            width: 280
            x: 7
            y: 4
        }
        Repeater {
            model: [[30, 40], [84, 8], [184, 8], [238, 40], [212, 100], [134, 110], [56, 100]]

            Avatar {
                required property int index
                required property var modelData

                source: "avatar/1" + index + ".png"
                width: 28
                x: modelData[0]
                y: modelData[1]
            }
        }
    }
    component Keys: Row {
        id: keys

        property int keyWidth
        property int keyHeight

        spacing: 4

        Repeater {
            model: [Theme.ruby, Theme.emerald, Theme.gold, Theme.violet]

            Rectangle {
                required property color modelData

                antialiasing: true
                color: modelData
                height: keys.keyHeight
                radius: 4
                width: keys.keyWidth
            }
        }
    }

    title.text: qsTrId("LayoutTitle")
    windowHeight: 462
    windowWidth: 716

    Row {
        id: toggleGroup
        spacing: Theme.gapLarge
        y: 10

        ChoiceCard {
            id: toggleSimple
            height: 240
            text: "Simple"
            width: 318

            Preview {
                Keys {
                    keyHeight: 18
                    keyWidth: 26
                    x: 170
                    y: 150
                }
            }
        }
        ChoiceCard {
            id: toggleClassic
            height: 240
            text: "Classic"
            width: 318

            Preview {
                Rectangle {
                    border.color: Theme.gold
                    color: Theme.plum
                    height: 34
                    radius: 4
                    width: parent.width
                    y: parent.height - height
                }
                Keys {
                    keyHeight: 18
                    keyWidth: 34
                    x: 138
                    y: 150
                }
            }
        }
    }
    CheckBox {
        id: toggleDefault
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("LayoutKeep")
        y: 264
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapLarge

        Button {
            id: buttonCancel
            text: qsTrId("Generic006")
            variant: "violet"
            width: 210
        }
        Button {
            id: buttonApply
            text: qsTrId("ApplyChoice")
            variant: "green"
            width: 210
        }
    }
}
