import QtQuick
import app.ui.controls

PopupFrame {
    id: root

    property bool english: false
    readonly property Item page: contentSound.visible ? contentSound : contentLanguage.visible ? contentLanguage : contentMain

    component Page: Flow {
        spacing: Theme.gap
        width: parent.width
        y: 10
    }
    component SwitchRow: SettingRow {
        checkable: true
    }

    title.text: page === contentSound ? btnSound.text : page === contentLanguage ? btnLanguange.text : qsTrId("SettingTitle")
    windowHeight: page.height + 96
    windowWidth: 740

    IconButton {
        id: btnBack
        iconName: "back"
        x: -42
        y: -66
    }
    Page {
        id: contentMain

        SettingRow {
            id: btnSound
            iconName: "sound"
            text: qsTrId("SettingSound")
        }
        SettingRow {
            id: btnLanguange
            picture: root.english ? "flags/en" : "flags/id"
        }
        SwitchRow {
            id: toggleTopChat
            iconName: "chat"
            text: qsTrId("SettingTicker")
        }
        SwitchRow {
            id: toggleRotateSit
            iconName: "refresh"
            text: qsTrId("SettingRotateSeats")
        }
        SettingRow {
            id: btnSupport
            iconName: "support"
            text: qsTrId("SettingSupport")
            width: toggleRotateSit.visible ? parent.width : btnSound.width
        }
        SettingRow {
            id: btnVersion
            iconName: "megaphone"
            text: qsTrId("SettingVersion")
        }
        SettingRow {
            id: btnReset
            iconName: "bulb"
            text: qsTrId("SettingResetTips")
        }
        SettingRow {
            id: btnNetwork
            iconName: "wifi"
            text: qsTrId("SettingNetwork")
        }
        SettingRow {
            id: btnPrivacy
            iconName: "shield"
            text: qsTrId("SettingPrivacy")
        }
        SettingRow {
            id: btnTerms
            iconName: "document"
            text: qsTrId("SettingTerms")
        }
        SettingRow {
            id: btnLogout
            color: Theme.ruby
            iconName: "power"
            text: qsTrId("SettingSignOut")
            width: btnNetwork.visible ? parent.width : btnSound.width
        }
    }
    Page {
        id: contentLanguage

        SettingRow {
            id: btnId
            chosen: !root.english
            height: 100
            picture: "flags/id"
            text: "Bahasa Indonesia"
        }
        SettingRow {
            id: btnEn
            chosen: root.english
            height: 100
            picture: "flags/en"
            text: "English"
        }
    }
    Page {
        id: contentSound

        SwitchRow {
            id: toggleSound0
            iconName: "clock"
            text: qsTrId("SettingSoundTimer")
        }
        SwitchRow {
            id: toggleSound1
            iconName: "chip"
            text: qsTrId("SettingSoundChip")
        }
        SwitchRow {
            id: toggleSound2
            iconName: "domino"
            text: qsTrId("SettingSoundCard")
        }
        SwitchRow {
            id: toggleSound3
            iconName: "bolt"
            text: qsTrId("SettingSoundEffect")
        }
        SwitchRow {
            id: toggleSound4
            iconName: "microphone"
            text: qsTrId("SettingSoundVoice")
        }
        SwitchRow {
            id: toggleSound5
            iconName: "music"
            text: qsTrId("SettingSoundOther")
        }
    }
}
