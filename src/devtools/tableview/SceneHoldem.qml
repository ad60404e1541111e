// The seven-seat table of domino hands with four tiles that the table shares, opened in the row between the
// pots and their shares.
import QtQuick
import games.table

RingTable {
    logoSource: "table/logo_texas"
    potY: 1.0
}
