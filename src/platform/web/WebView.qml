import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#140e38"
    radius: 10

    Flickable {
        id: scrollView

        anchors.fill: parent
        anchors.margins: 6
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: content.height
        pixelAligned: true

        Item {
            id: content

            height: page.height + 2 * page.y
            width: scrollView.width

            Text {
                id: page

                property string html

                color: "#ece8ff"
                font.family: "Lato"
                font.pixelSize: 19
                text: "<style>h1, h2, h3 { color: #ffd866; } a { color: #6cb8ff; } p, li { line-height: 115%; }</style>" + html
                textFormat: Text.RichText
                width: Math.min(960, parent.width - 56)
                wrapMode: Text.Wrap
                x: Math.round((parent.width - width) / 2)
                y: 16

                HoverHandler {
                    cursorShape: page.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
    Rectangle {
        anchors.right: scrollView.right
        color: "#b0ffd866"
        height: scrollView.visibleArea.heightRatio * scrollView.height
        radius: 3
        visible: scrollView.contentHeight > scrollView.height
        width: 6
        y: scrollView.y + scrollView.visibleArea.yPosition * scrollView.height
    }
}
