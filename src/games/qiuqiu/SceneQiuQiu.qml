// The QiuQiu table, for chips and for golds.
import QtQuick
import games.table

RingTable {
    logoSource: "table/logo_qiuqiu"
}
