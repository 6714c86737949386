pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// Confetti for a hand that was won with a fifty, and jokers among it when one was the last discard.
Item {
    id: burst

    property bool joker: false
    // Whether the player chose the classic face for the cards.
    required property bool classic
    property real progress
    readonly property var colors: [Theme.brass, Theme.card, Theme.alert, Theme.good]

    // Thrown from one of the bottom corners, each at its own angle and speed.
    component Thrown: Item {
        required property int index
        readonly property real reach: Math.abs(Math.sin(index * 12.9898) * 43758) % 1
        readonly property real lift: 0.4 + 0.6 * (Math.abs(Math.sin(index * 78.233) * 43758) % 1)
        readonly property real travelled: burst.width * (0.04 + 0.4 * reach) * Math.sqrt(burst.progress)
        readonly property real time: burst.progress * (1.5 - 0.5 * lift)

        x: index % 2 === 0 ? travelled : burst.width - travelled
        y: burst.height * (1.1 - 4.2 * lift * time * (1 - time))
        rotation: 47 * index + 900 * (reach - 0.5) * burst.progress
    }

    objectName: "particles"
    anchors.fill: parent

    NumberAnimation on progress { from: 0; to: 1; duration: 3000 }

    Repeater {
        model: 96

        Thrown {
            id: scrap

            Rectangle { width: 28; height: 16; radius: 4; color: burst.colors[(scrap.index >> 1) % burst.colors.length] }
        }
    }
    Repeater {
        model: burst.joker ? 10 : 0

        Thrown {
            objectName: "joker"

            CardFace { anchors.centerIn: parent; width: 100; height: 140; cardId: 200; classic: burst.classic }
        }
    }
}
