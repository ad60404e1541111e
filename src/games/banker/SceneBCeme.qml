// The Bandar Ceme table.
import QtQuick
import games.banker

BankerTable {
    ceme: true
    logo: "table/logo_bceme"
}
