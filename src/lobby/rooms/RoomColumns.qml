// The columns of the room list, shared by its header and its rows. A cell that is hidden leaves its room to the rest.
import QtQuick

QtObject {
    // The name of an EnumRoomStatus.
    required property string status
    readonly property bool hasLevel: status !== "Premium"
    readonly property bool hasRule: status !== "Free"
    readonly property int spare: hasLevel && hasRule ? 0 : 1
    readonly property int level: 196 + 24 * spare
    readonly property int roomId: 110 + 30 * spare
    readonly property int rule: hasLevel ? 130 : level
    readonly property int buyIn: 190 + 36 * spare
    readonly property int high: 124 + 20 * spare
    readonly property int players: 100 + 20 * spare
    readonly property int seats: 140
}
