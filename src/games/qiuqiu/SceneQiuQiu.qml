// The QiuQiu table, for chips and for golds.
import QtQuick
import games.table

RingTable {
    // Where a toast rests: between the top seats' name plates, under the room's line and over the pot. A long
    // message shrinks to fit there.
    property real toastHeight: 62
    property real toastWidth: 520
    property real toastY: 212

    logoSource: "table/logo_qiuqiu"
}
