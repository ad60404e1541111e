// The bottom of the QiuQiu table: a bet panel for each layout, and where the own hand lies.
import QtQuick
import engine
import app.ui.controls
import table.objects.betting

Node {
    Canvas {
        id: classicBar

        height: 132
        sortingLayer: Layer.Background
        sortingOrder: 30
        width: Theme.stageWidth + 40
        y: -2.34375

        Panel {
            height: parent.height + 40
            width: parent.width
        }
        Label {
            id: sitInfoText

            anchors.centerIn: parent
            bold: true
            color: Theme.goldLight
            size: Theme.fontLarge
        }
    }
    PanelBet {
        id: panelBetClassic
    }
    PanelBet {
        id: panelBetSimple
    }
    Node {
        id: posTurnClassic

        x: -1.875
        y: -2.36
    }
    Node {
        id: posTurnSimple

        x: -1.875
        y: -2.32
    }
}
