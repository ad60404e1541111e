import QtQuick
import engine
import app.ui.controls

Row {
    spacing: Theme.gap

    Picture {
        id: chip

        height: 32
        source: "currency/chip"
        width: 32
    }
    Label {
        id: loadingText

        height: 32
    }
}
