// The colours, type and spacing of every screen. Sizes are in the pixels of a 1280x720 stage.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#0d0b26"
    readonly property color indigo: "#1b1547"
    readonly property color plum: "#2c2170"
    readonly property color violet: "#6a55d8"
    readonly property color goldLight: "#ffe9a3"
    readonly property color gold: "#f5c451"
    readonly property color goldDark: "#b9811f"
    readonly property color emerald: "#43e09a"
    readonly property color ruby: "#ff5d73"
    readonly property color sapphire: "#62b8ff"
    readonly property color amber: "#ffa63d"
    readonly property color text: "#f7f4ff"
    readonly property color textMuted: "#bdb4e6"
    readonly property color textFaint: "#8d84bd"
    readonly property color textOnGold: "#4a2600"
    readonly property color line: "#33b9a8ff"
    readonly property color dim: "#b805030f"
    readonly property string bodyFont: "Lato"
    readonly property string displayFont: "League Spartan"
    readonly property int fontTiny: 14
    readonly property int fontSmall: 16
    readonly property int fontBody: 19
    readonly property int fontLarge: 23
    readonly property int fontTitle: 30
    readonly property int fontHuge: 46
    readonly property int gapSmall: 6
    readonly property int gap: 12
    readonly property int gapLarge: 24
    readonly property int radius: 12
    readonly property int target: 44
    readonly property int stageWidth: 1280
    readonly property int stageHeight: 720
    readonly property real disabledOpacity: 0.45
}
