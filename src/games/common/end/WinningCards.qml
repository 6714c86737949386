pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common

// The four aces, fanned: what a card game raises behind the ribbon of a win.
Item {
    id: fan

    // Whether the player chose the classic face for the cards.
    required property bool classic

    objectName: "cards"
    anchors.fill: parent

    Repeater {
        model: 4
        delegate: CardFace {
            required property int index
            readonly property real fromMiddle: index - 1.5

            x: (fan.width - width) / 2 + 56 * fromMiddle
            y: 8 + 6 * fromMiddle * fromMiddle
            cardId: 13 * index
            classic: fan.classic
            transformOrigin: Item.Bottom
            rotation: 14 * fromMiddle
        }
    }
}
