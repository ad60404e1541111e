// The bet wheel: a pivot for each option, which turns its badge about the wheel's centre.
import QtQuick
import engine

Node {
    Node {
        HighLowItem {
            id: item0
        }
    }
    Node {
        HighLowItem {
            id: item1
        }
    }
    Node {
        HighLowItem {
            id: item2
        }
    }
    Node {
        HighLowItem {
            id: item3
        }
    }
    Node {
        HighLowItem {
            id: item4
        }
    }
    Node {
        HighLowItem {
            id: item5
        }
    }
    Node {
        HighLowItem {
            id: item6
        }
    }
    Node {
        HighLowItem {
            id: item7
        }
    }
}
