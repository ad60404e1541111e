// One area of the dice board. Its caption, odds and dice come from its kind; `lit` brightens it as it glows,
// and `labelsLit` darkens its labels. Each is drawn plain and lit, in the colours below.
import QtQuick
import engine
import app.ui.controls
import games.bdadu.board

TapArea {
    id: root

    property string caption
    property list<int> dice
    property int kind: 0
    property real labelsLit: 0
    property real lit: 0
    property string odds
    property bool tall: height > 70

    pressedScale: 0.97

    AreaFace {
        anchors.fill: parent
        // From the board's teal to its light cyan, and the labels from a pale white to dark.
        borderColor: Qt.rgba(0.96, 0.77, 0.32, 0.55)
        borderWidth: 1.5
        caption: root.caption
        captionColor: Qt.rgba(1, 1, 1, 100 / 255)
        captionFont.family: Theme.bodyFont
        captionFont.pixelSize: root.tall ? Theme.fontBody : Theme.fontSmall
        captionFont.weight: Font.Black
        color: Qt.rgba(0, 86 / 255, 89 / 255, 100 / 255)
        dice: root.dice
        dieSize: root.tall ? 24 : 21
        labelsLit: root.labelsLit
        lit: root.lit
        litBorderColor: Qt.rgba(0.96, 0.77, 0.32, 1)
        litCaptionColor: Qt.rgba(0, 0, 0, 200 / 255)
        litColor: Qt.rgba(0, 247 / 255, 1, 100 / 255)
        litOddsColor: Qt.rgba(0, 0, 0, 200 / 255)
        odds: root.odds
        oddsColor: Qt.rgba(1, 1, 1, 100 / 255)
        oddsFont.family: Theme.bodyFont
        oddsFont.pixelSize: Theme.fontSmall - 1
        oddsFont.weight: Font.Medium
        radius: 7
        spacing: root.tall ? 3 : 1
    }
}
