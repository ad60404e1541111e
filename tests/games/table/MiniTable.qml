// A table with no game: the house, three seats and two guests' places.
import QtQuick
import engine
import table.objects.scenery
import table.objects.seats

Node {
    Dealer {
        id: dealer

        y: 2
    }
    Node {
        id: tableCenter
    }
    Node {
        id: posSit0

        property int angle: 0

        y: 1.5
    }
    PosSit {
        id: posSit1

        x: -3
        y: -1
    }
    PosSit {
        id: posSit2

        y: -2
    }
    PosSit {
        id: posSit3

        x: 3
        y: -1
    }
    GuestPlace {
        id: posSit8

        x: -4.5
        y: 2.4
    }
    GuestPlace {
        id: posSit9

        x: 4.5
        y: 2.4
    }
}
