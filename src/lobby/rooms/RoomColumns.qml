// The columns of the room list, shared by its header and its rows. A cell that is hidden leaves its room to the rest.
import QtQuick

QtObject {
    // The name of an EnumRoomStatus.
    required property string status
    readonly property bool hasLevel: status !== "Premium"
    readonly property bool hasRule: status !== "Free"
    readonly property int spare: hasLevel && hasRule ? 0 : 1
    readonly property int level: 186 + 24 * spare
    readonly property int roomId: 90 + 30 * spare
    readonly property int rule: hasLevel ? 130 : level
    readonly property int buyIn: 186 + 36 * spare
    readonly property int high: 134 + 20 * spare
    readonly property int players: 124 + 20 * spare
    readonly property int seats: 140
}
