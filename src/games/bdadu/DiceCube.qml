// A die that turns in three dimensions: six sides about its centre, a shade on each that deepens as the side
// turns from the light, and, apart from it, its shadow on the felt.
import QtQuick
import engine

Node {
    id: root

    property int order: 0

    Node {
        id: body

        Sprite {
            id: side1

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube01"
            width: 0.42

            Sprite {
                id: shade1

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
        Sprite {
            id: side2

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube02"
            width: 0.42

            Sprite {
                id: shade2

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
        Sprite {
            id: side3

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube03"
            width: 0.42

            Sprite {
                id: shade3

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
        Sprite {
            id: side4

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube04"
            width: 0.42

            Sprite {
                id: shade4

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
        Sprite {
            id: side5

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube05"
            width: 0.42

            Sprite {
                id: shade5

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
        Sprite {
            id: side6

            sortingLayer: Layer.Sprite
            sortingOrder: root.order
            source: "dice/cube06"
            width: 0.42

            Sprite {
                id: shade6

                sortingLayer: Layer.Sprite
                sortingOrder: root.order + 1
                source: "dice/cubeshade"
                width: 0.42
            }
        }
    }
}
