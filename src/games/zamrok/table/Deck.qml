pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// The cards still to be drawn: up to three backs, and their number once it runs low.
Item {
    id: deck

    property int size: 0
    property bool counted: false
    // It is the player's turn to draw.
    property bool inviting: false
    // How far it moves to the right to deal from the middle.
    property real dealingShift
    readonly property int backs: 3

    signal tapped

    objectName: "deck"
    transform: Translate { id: shift }

    states: [
        State { name: "toCenter"; PropertyChanges { shift.x: deck.dealingShift } },
        State { name: "toCorner" },
        State { name: "return" }
    ]
    transitions: Transition { Ease { property: "x"; duration: Theme.slow } }

    Rectangle {
        anchors { fill: parent; margins: -Theme.gapSmall; rightMargin: -20; bottomMargin: -18 }
        radius: Theme.radius
        color: Qt.alpha(Theme.brass, 0.3)
        border { width: 5; color: Theme.brass }
        opacity: deck.inviting ? 1 : 0

        Behavior on opacity { Ease {} }
    }
    Tappable {
        anchors.fill: parent
        onClicked: deck.tapped()

        Repeater {
            model: deck.backs

            CardFace {
                required property int index
                readonly property int depth: deck.backs - 1 - index

                objectName: index
                x: 6 * depth
                y: 5 * depth
                width: deck.width
                height: deck.height
                visible: deck.size > depth
                faceUp: false
            }
        }
    }
    Pill {
        objectName: "count"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        implicitHeight: 72
        visible: deck.counted && deck.size > 0
        color: Theme.night
        size: Theme.heading
        text: deck.size
    }
}
