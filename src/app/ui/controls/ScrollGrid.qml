// A scrolling grid of cells, declared as children or parented to `content` from C++.
import QtQuick
import app.ui.controls

ScrollArea {
    id: root

    default property alias cells: content.data
    property alias content: content
    property alias columns: content.columns
    property alias spacing: content.spacing

    contentHeight: content.height

    Grid {
        id: content

        columns: 4
        spacing: Theme.gap
        x: Math.max(0, Math.round((root.innerWidth - width) / 2))
    }
}
