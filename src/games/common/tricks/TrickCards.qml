pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Table
import Tavlo.Games.Common

// Where the cards of a trick table lie. Containers are named after screen positions.
TrickAreas {
    id: table

    property bool curved

    Item {
        objectName: "cards"
        anchors.fill: parent

        Repeater {
            model: 4

            CardSpot {
                required property int index

                objectName: index
                at: table.hands[index]
                rotation: -90 * index
                scale: index === 0 ? 1.2 : 0.55
                spacing: index === 0 ? -75 : -114
                enableCurve: table.curved
                curve: 0.15
            }
        }
    }

    Slap {}
    CardSpot { objectName: "middles"; at: table.middle; scale: 1.2; spacing: -90; enableCurve: true; curve: 0.3 }

    Repeater {
        model: 4

        CardSpot {
            required property int index

            objectName: "middles" + index
            at: table.towards(index, 184, 120)
            rotation: [-2, 5, 3, -5][index]
        }
    }

    Item {
        objectName: "eats"
        anchors.fill: parent

        Repeater {
            model: 4

            CardSpot {
                required property int index

                objectName: index
                at: table.hands[index]
                scale: 0.4
                spacing: -150
                animDuration: 0.4
            }
        }
    }
}
