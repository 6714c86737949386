pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Table
import Tavlo.Games.Common
import Tavlo.Games.Hearts

TrickPanels {
    id: panels

    required property Passing passing
    required property Counters points
    // Whether the player chose the classic face for the cards.
    required property bool classic

    // From each hand to the point cards that its seat has taken.
    readonly property var toMelds: [Qt.point(-400, -190), Qt.point(-224, -24), Qt.point(0, 128), Qt.point(224, -24)]

    counter: HeartCounts { points: panels.points }

    Item {
        objectName: "melds"
        anchors.fill: parent

        Repeater {
            model: 4

            CardSpot {
                required property int index

                objectName: index
                at: Qt.point(panels.hands[index].x + panels.toMelds[index].x,
                             panels.hands[index].y + panels.toMelds[index].y)
                scale: 0.55
                spacing: -96
                overflowType: index % 2 === 1 ? AnimatedHorizontalGroup.Rows : AnimatedHorizontalGroup.Shrink
                maxWidth: index % 2 === 1 ? 280 : 368
                rowSpacing: -130
                animDuration: 0.4
            }
        }
    }
    PassPrompt {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panels.middle.y - height
        passing: panels.passing
    }
    PassConfirm {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panels.hands[0].y - 200 - height
        passing: panels.passing
        classic: panels.classic
    }
}
