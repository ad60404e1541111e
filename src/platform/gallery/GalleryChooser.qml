import QtQuick
import QtQuick.Dialogs
// The dialog needs it, and crashes on opening where it is missing. This import turns that into a plain error.
import Qt.labs.folderlistmodel

Item {
    id: root

    property alias title: dialog.title
    property alias folder: dialog.currentFolder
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
