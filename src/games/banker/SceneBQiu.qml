// The Bandar QiuQiu table.
import QtQuick
import games.banker

BankerTable {
    logo: "table/logo_bqiu"
}
