// A place with a guest's figure and no seat.
import QtQuick
import engine
import table.objects.seats

Node {
    property int angle: 0
    property alias size: guestHere.size

    GuestItem {
        id: guestHere
    }
}
