// Several lines of input, which scroll to follow the cursor.
import QtQuick
import QtQuick.Templates as T
import app.ui.controls

Well {
    id: root

    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias readOnly: input.readOnly
    property alias input: input
    property int size: Theme.fontBody

    height: 140
    lit: input.activeFocus
    width: 360

    Label {
        color: Theme.textFaint
        size: root.size
        text: root.placeholderText
        visible: !input.length && !input.preeditText
        width: parent.width - 32
        wrap: true
        x: 16
        y: 12
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: ScrollBar {
        }
        T.TextArea.flickable: T.TextArea {
            id: input

            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: root.size
            implicitHeight: contentHeight + topPadding + bottomPadding
            leftPadding: 12
            padding: 8
            rightPadding: 16
            selectByMouse: true
            selectedTextColor: Theme.text
            selectionColor: Theme.violet
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
        }
    }
}
