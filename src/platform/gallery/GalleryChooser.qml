import QtQuick
import QtQuick.Dialogs

Item {
    id: root

    property alias title: dialog.title
    property alias open: dialog.visible

    // Empty when the player has cancelled.
    signal chosen(string url)

    FileDialog {
        id: dialog

        nameFilters: ["Images (*.jpg *.jpeg *.png)"]

        onAccepted: root.chosen(selectedFile)
        onRejected: root.chosen("")
    }
}
