import QtQuick
import engine
import app.ui.controls
import app.ui.effects
import app.ui.loading

Canvas {
    CityBackground {
        id: background
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 900
        keepAspect: false
        source: "effects/glow"
        tint: "#d00c0828"
        width: 1100
        y: -20
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 290
        source: "brand/logo"
        width: 580
        y: 24
    }
    SignInPanel {
        id: signInPanel
    }
    Item {
        height: 200
        width: parent.width
        y: 380

        LoadingProgress {
            id: progressCircle
        }
    }
    Label {
        id: appVersionText

        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        anchors.right: parent.right
        color: Theme.textMuted
        size: Theme.fontTiny
    }
}
