// The chain's anchor, where the first tile lies. Keep it at scale 1.
import QtQuick
import engine
import games.gaple

Node {
    EndMarker {
        id: selectTop
    }
    EndMarker {
        id: selectBot
    }
    Node {
        id: markerPlace
    }
}
