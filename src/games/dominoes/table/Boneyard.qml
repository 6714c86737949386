pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Dominoes
import Tavlo.Ui

// The tiles still to be drawn: up to three face down in a loose pile, and their number once it runs low.
Tappable {
    id: deck

    property int size: 0
    property bool counted: false
    // 0 in its corner, 1 in the middle of the table, where it deals.
    property real centred: 0
    readonly property int backs: 3
    // How each tile of the pile lies askew, from the farthest to the nearest.
    readonly property var skew: [5, -4, 2]

    objectName: "deck"
    width: 168
    height: 184
    visible: size > 0

    states: [
        State { name: "toCenter"; PropertyChanges { deck.centred: 1; deck.z: 1 } },
        State { name: "toCorner" },
        State { name: "return" }
    ]
    transitions: Transition { Ease { property: "centred"; duration: Theme.slow } }

    Repeater {
        model: deck.backs

        TileFace {
            required property int index
            readonly property int depth: deck.backs - 1 - index

            objectName: index
            x: (deck.width - width) / 2 + Theme.gapSmall * (index - 1)
            y: (deck.height - height) / 2 + 36 * (index - 1) - Theme.gapSmall
            rotation: 90 + deck.skew[index]
            visible: deck.size > depth
            faceUp: false
        }
    }
    Pill {
        objectName: "count"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        implicitHeight: Theme.margin
        visible: deck.counted
        color: Theme.night
        text: deck.size
    }
}
