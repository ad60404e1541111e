// A scrolling column of rows, declared as children or parented to `content` from C++.
import QtQuick
import app.ui.controls

ScrollArea {
    id: root

    default property alias rows: content.data
    property alias content: content
    property alias spacing: content.spacing

    contentHeight: content.height

    Column {
        id: content

        spacing: Theme.gapSmall
        width: root.innerWidth
    }
}
