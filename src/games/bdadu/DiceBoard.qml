// The dice board: four rows of fifty areas (Small, the doubles, the triples and Big; the numbers; the pairs;
// the singles), each id ending in its kind, and up to the right the bowl with the three dice.
import QtQuick
import engine
import app.ui.controls

Node {
    Canvas {
        height: 288
        sortingLayer: Layer.CardTable
        width: 960

        Column {
            anchors.centerIn: parent
            spacing: 6

            Row {
                id: rowSides

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3

                BoardArea {
                    id: area50

                    height: 84
                    kind: 50
                    width: 96
                }
                BoardArea {
                    id: area8

                    height: 84
                    kind: 8
                    width: 53
                }
                BoardArea {
                    id: area9

                    height: 84
                    kind: 9
                    width: 53
                }
                BoardArea {
                    id: area10

                    height: 84
                    kind: 10
                    width: 53
                }
                BoardArea {
                    id: area2

                    height: 84
                    kind: 2
                    width: 53
                }
                BoardArea {
                    id: area3

                    height: 84
                    kind: 3
                    width: 53
                }
                BoardArea {
                    id: area4

                    height: 84
                    kind: 4
                    width: 53
                }
                BoardArea {
                    id: area1

                    height: 84
                    kind: 1
                    width: 86
                }
                BoardArea {
                    id: area5

                    height: 84
                    kind: 5
                    width: 53
                }
                BoardArea {
                    id: area6

                    height: 84
                    kind: 6
                    width: 53
                }
                BoardArea {
                    id: area7

                    height: 84
                    kind: 7
                    width: 53
                }
                BoardArea {
                    id: area11

                    height: 84
                    kind: 11
                    width: 53
                }
                BoardArea {
                    id: area12

                    height: 84
                    kind: 12
                    width: 53
                }
                BoardArea {
                    id: area13

                    height: 84
                    kind: 13
                    width: 53
                }
                BoardArea {
                    id: area49

                    height: 84
                    kind: 49
                    width: 96
                }
            }
            Row {
                id: rowNumbers

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3

                BoardArea {
                    id: area14

                    height: 62
                    kind: 14
                    width: 65
                }
                BoardArea {
                    id: area15

                    height: 62
                    kind: 15
                    width: 65
                }
                BoardArea {
                    id: area16

                    height: 62
                    kind: 16
                    width: 65
                }
                BoardArea {
                    id: area17

                    height: 62
                    kind: 17
                    width: 65
                }
                BoardArea {
                    id: area18

                    height: 62
                    kind: 18
                    width: 65
                }
                BoardArea {
                    id: area19

                    height: 62
                    kind: 19
                    width: 65
                }
                BoardArea {
                    id: area20

                    height: 62
                    kind: 20
                    width: 65
                }
                BoardArea {
                    id: area21

                    height: 62
                    kind: 21
                    width: 65
                }
                BoardArea {
                    id: area22

                    height: 62
                    kind: 22
                    width: 65
                }
                BoardArea {
                    id: area23

                    height: 62
                    kind: 23
                    width: 65
                }
                BoardArea {
                    id: area24

                    height: 62
                    kind: 24
                    width: 65
                }
                BoardArea {
                    id: area25

                    height: 62
                    kind: 25
                    width: 65
                }
                BoardArea {
                    id: area26

                    height: 62
                    kind: 26
                    width: 65
                }
                BoardArea {
                    id: area27

                    height: 62
                    kind: 27
                    width: 65
                }
            }
            Row {
                id: rowPairs

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3

                BoardArea {
                    id: area28

                    height: 62
                    kind: 28
                    width: 61
                }
                BoardArea {
                    id: area29

                    height: 62
                    kind: 29
                    width: 61
                }
                BoardArea {
                    id: area30

                    height: 62
                    kind: 30
                    width: 61
                }
                BoardArea {
                    id: area31

                    height: 62
                    kind: 31
                    width: 61
                }
                BoardArea {
                    id: area32

                    height: 62
                    kind: 32
                    width: 61
                }
                BoardArea {
                    id: area33

                    height: 62
                    kind: 33
                    width: 61
                }
                BoardArea {
                    id: area34

                    height: 62
                    kind: 34
                    width: 61
                }
                BoardArea {
                    id: area35

                    height: 62
                    kind: 35
                    width: 61
                }
                BoardArea {
                    id: area36

                    height: 62
                    kind: 36
                    width: 61
                }
                BoardArea {
                    id: area37

                    height: 62
                    kind: 37
                    width: 61
                }
                BoardArea {
                    id: area38

                    height: 62
                    kind: 38
                    width: 61
                }
                BoardArea {
                    id: area39

                    height: 62
                    kind: 39
                    width: 61
                }
                BoardArea {
                    id: area40

                    height: 62
                    kind: 40
                    width: 61
                }
                BoardArea {
                    id: area41

                    height: 62
                    kind: 41
                    width: 61
                }
                BoardArea {
                    id: area42

                    height: 62
                    kind: 42
                    width: 61
                }
            }
            Row {
                id: rowSingles

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3

                BoardArea {
                    id: area43

                    height: 62
                    kind: 43
                    width: 157
                }
                BoardArea {
                    id: area44

                    height: 62
                    kind: 44
                    width: 157
                }
                BoardArea {
                    id: area45

                    height: 62
                    kind: 45
                    width: 157
                }
                BoardArea {
                    id: area46

                    height: 62
                    kind: 46
                    width: 157
                }
                BoardArea {
                    id: area47

                    height: 62
                    kind: 47
                    width: 157
                }
                BoardArea {
                    id: area48

                    height: 62
                    kind: 48
                    width: 157
                }
            }
        }
    }
    Node {
        id: bowl

        // The dice's throws are recorded at this scale.
        scale: 0.625
        x: 0.39
        y: 1.92

        Sprite {
            sortingLayer: Layer.CardTable
            sortingOrder: -5
            source: "dice/bowl"
            width: 2.56
        }

        Node {
            id: sPos0

            euler: Qt.vector3d(0, 0, 12)
            x: -0.36
            y: 0.2
        }
        Node {
            id: ePos0

            scale: 1.35
            x: -0.64
        }
        Sprite {
            id: shadow0

            sortingLayer: Layer.ChipTable
            source: "dice/shadow"
            width: 0.53
        }
        DiceCube {
            id: dice0

            order: 0
        }
        Node {
            id: sPos1

            euler: Qt.vector3d(0, 90, 270)
            x: 0.36
            y: 0.2
        }
        Node {
            id: ePos1

            scale: 1.35
            x: 0.0
        }
        Sprite {
            id: shadow1

            sortingLayer: Layer.ChipTable
            source: "dice/shadow"
            width: 0.53
        }
        DiceCube {
            id: dice1

            order: 10
        }
        Node {
            id: sPos2

            euler: Qt.vector3d(0, 180, 30)
            x: 0.0
            y: -0.34
        }
        Node {
            id: ePos2

            scale: 1.35
            x: 0.64
        }
        Sprite {
            id: shadow2

            sortingLayer: Layer.ChipTable
            source: "dice/shadow"
            width: 0.53
        }
        DiceCube {
            id: dice2

            order: 20
        }
    }
    Canvas {
        id: diceTotal

        height: 46
        sortingLayer: Layer.ChipValue
        width: 46
        x: -0.3
        y: 1.45

        Rectangle {
            anchors.fill: parent
            border.color: Theme.gold
            border.width: 2
            color: "#cc1a0a2e"
            radius: width / 2
        }
        Label {
            id: diceText

            anchors.centerIn: parent
            bold: true
            color: Theme.goldLight
            size: Theme.fontLarge
        }
    }
}
