import QtQuick
import engine
import app.ui.controls

Item {
    anchors.fill: parent

    Item {
        id: scrollGame
        anchors.fill: parent

        // The games' tiles: the first large, the others in the grid beside it.
        Item {
            id: featuredTile
            height: 448
            width: 280
            y: 14
        }
        // Two rows beside the large tile: a game past the eighth adds a column, and the grid shrinks to keep
        // within the page.
        Grid {
            id: gameGrid
            columnSpacing: 4
            columns: Math.max(4, Math.ceil(children.length / 2))
            rowSpacing: 6
            scale: Math.min(1, 912 / Math.max(width, 1))
            transformOrigin: Item.TopLeft
            x: 288
            y: 16
        }
    }
    Panel {
        id: scrollLevel

        property string gameType: "Gaple"
        property string picture: "games/Gaple"

        anchors.fill: parent
        anchors.bottomMargin: 6

        Picture {
            id: levelPicture

            height: 236
            source: scrollLevel.picture
            width: 220
            x: 18
            y: 24
        }
        Label {
            color: Theme.textMuted
            centered: true
            fit: true
            height: 170
            lineHeight: 1.1
            size: Theme.fontBody - 1
            text: qsTrId("LobbyAbout" + scrollLevel.gameType)
            verticalAlignment: Text.AlignTop
            width: 200
            wrap: true
            x: 28
            y: 318
        }
        Heading {
            height: 36
            size: 24
            text: qsTrId("LobbyChooseLevel")
            width: 204
            x: 26
            y: 266
        }
        Divider {
            width: 204
            x: 26
            y: 306
        }
        Grid {
            id: levelGrid
            columnSpacing: 8
            columns: 5
            rowSpacing: 12
            x: 252
            y: 27
        }
    }
}
