import QtQuick
import engine
import app.ui.controls
import shop.sheets

Sheet {
    id: root

    property int rating: 0

    acceptText: qsTrId("ReviewSubmit")
    note.text: qsTrId("ReviewSheetNote")
    sheetHeight: 340

    Picture {
        height: width
        source: "brand/icon"
        width: 120
    }
    Label {
        bold: true
        color: root.ink
        size: Theme.fontTitle
        text: "Zorvella"
        x: 150
        y: 4
    }
    Row {
        id: stars

        x: 142
        y: 50

        Repeater {
            model: 5

            TapArea {
                height: width
                width: 68

                Icon {
                    anchors.centerIn: parent
                    color: index < root.rating ? Theme.amber : root.inkMuted
                    name: index < root.rating ? "star" : "star_outline"
                    size: 54
                }
            }
        }
    }
}
