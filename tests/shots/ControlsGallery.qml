// Every themed control in its usual states, on one popup.
import QtQuick
import app.ui.controls

PopupFrame {
    title.text: "Themed controls"
    windowHeight: 650
    windowWidth: 1200

    Column {
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            Repeater {
                model: ["gold", "green", "red", "blue", "violet", "ghost"]

                Button {
                    text: modelData.toUpperCase()
                    variant: modelData
                    width: 153
                }
            }
            Button {
                enabled: false
                text: "DISABLED"
                width: 153
            }
        }
        Row {
            spacing: Theme.gap

            Button {
                iconName: "gift"
                text: "Claim"
                variant: "green"
            }
            Button {
                down: true
                picture: "currency/chip"
                text: "Pressed"
            }
            Button {
                height: 44
                text: "Tambahkan sebagai teman"
                variant: "blue"
            }
            Repeater {
                model: ["violet", "gold", "green", "ghost", "flat"]

                IconButton {
                    iconName: ["settings", "plus", "chat", "refresh", "edit"][index]
                    variant: modelData

                    Badge {
                        text: index ? "99+" : "3"
                        visible: index < 2
                        x: 30
                        y: -6
                    }
                }
            }
            Tab {
                checked: true
                text: "Chips"
                width: 112
            }
            Tab {
                text: "VIP"
                width: 112
            }
        }
        Row {
            spacing: Theme.gapLarge

            Switch {
                checked: true
                text: "Sound"
            }
            Switch {
            }
            CheckBox {
                checked: true
                text: "Auto buy-in"
            }
            CheckBox {
            }
            RadioButton {
                checked: true
                text: "English"
            }
            RadioButton {
                text: "Indonesia"
            }
            Slider {
                value: 0.6
            }
        }
        Divider {
        }
        Row {
            spacing: Theme.gapLarge

            Column {
                spacing: Theme.gap

                TextField {
                    placeholderText: "Your name"
                }
                ComboBox {
                    model: ["Novice", "Rookie", "Expert", "Master"]
                    width: 280
                }
                TextArea {
                    height: 100
                    text: "Several lines of input, wrapped at the edge."
                    width: 280
                }
                ProgressBar {
                    text: "3 / 5"
                    value: 0.6
                    variant: "green"
                    width: 280
                }
                RichLabel {
                    text: "<b>Rich</b> text with a <a href='x'>link</a>"
                }
            }
            Well {
                height: 330
                width: 330

                ScrollList {
                    anchors.fill: parent
                    anchors.margins: 8

                    Repeater {
                        model: 8

                        RowBackground {
                            height: 60
                            lit: index === 1
                            width: parent.width

                            Avatar {
                                ring: ["gold", "silver", "violet"][index % 3]
                                width: 50
                                x: 6
                                y: 5
                            }
                            Amount {
                                anchors.verticalCenter: parent.verticalCenter
                                currency: ["chip", "gold", "vip"][index % 3]
                                text: "12,500,000,000"
                                x: 70
                            }
                        }
                    }
                }
            }
            Panel {
                height: 330
                width: 250

                Column {
                    anchors.centerIn: parent

                    Repeater {
                        model: ["orangeToRed", "yellowToGreen", "goldToBlue", "blueToGold", "yellowToOrange", "gold", "silver"]

                        Heading {
                            gradient: modelData
                            height: 42
                            outline: 2
                            text: modelData
                            width: 210
                        }
                    }
                }
            }
            Slider {
                orientation: Qt.Vertical
                value: 0.3
            }
            Column {
                spacing: Theme.gap

                Repeater {
                    model: 2

                    Card {
                        height: 130
                        lit: index === 0
                        width: 140

                        Spinner {
                            anchors.centerIn: parent
                            running: false
                        }
                    }
                }
                Pill {
                    width: 140

                    Label {
                        anchors.centerIn: parent
                        text: "<b>Plain</b>"
                    }
                }
            }
        }
    }
}
