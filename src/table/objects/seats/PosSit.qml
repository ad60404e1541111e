// A place with a seat.
import QtQuick
import engine
import table.objects.seats

Node {
    // Degrees clockwise around the table, from the dealer.
    property int angle: 0

    Player {
        id: seatHere
    }
}
