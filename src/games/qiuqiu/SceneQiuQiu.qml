// The QiuQiu table, for chips and for golds.
import QtQuick
import games.table

RingTable {
    // Where a toast rests: in the middle of the felt, under the pot and between the lower seats' bets, above
    // the tiles before the player's own seat: the top seats' tiles lie beside the room's line. A long message
    // shrinks to fit there.
    property real toastY: 346

    logoSource: "table/logo_qiuqiu"
}
