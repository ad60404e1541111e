// The QiuQiu table, for chips and for golds.
import QtQuick
import games.table

RingTable {
    // Where a toast rests, clear of the pot, the pieces and the names.
    property real toastY: 215

    logoSource: "table/logo_qiuqiu"
}
