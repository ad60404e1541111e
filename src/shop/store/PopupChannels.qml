import QtQuick
import engine
import app.ui.controls

PopupFrame {
    title.text: qsTrId("ShopChooseMethod")
    windowHeight: choices.height + 180
    windowWidth: 640

    component Choice: TapArea {
        property alias logo: picture.source

        height: 88
        width: 284

        Picture {
            id: picture

            anchors.fill: parent
        }
    }

    Grid {
        id: choices

        columns: 2
        spacing: 16
        y: Theme.gap

        Choice {
            id: btnGOP

            logo: "shop/logo_GOP"
        }
        Choice {
            id: btnOVO

            logo: "shop/logo_OVO"
        }
        Choice {
            id: btnSHP

            logo: "shop/logo_SHP"
        }
        Choice {
            id: btnDNA

            logo: "shop/logo_DNA"
        }
        Choice {
            id: btnALF

            logo: "shop/logo_ALF"
        }
        Choice {
            id: btnIDM

            logo: "shop/logo_IDM"
        }
    }
    Button {
        id: btnCancel

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("Generic006")
        variant: "violet"
        width: 204
    }
}
