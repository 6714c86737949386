pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common

// The points that each seat has taken in this hand, set round a heart as the seats are round the table.
Reveal {
    id: counts

    required property Counters points

    objectName: "scores"
    implicitWidth: 248
    implicitHeight: 184
    shown: points.shown
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Tappable {
        objectName: "heartCounts"
        anchors.fill: parent
        background: Surface { radius: Theme.radius }
        onClicked: counts.points.tapped()

        SuitSymbol { anchors.centerIn: parent; suit: 3; size: 56 }

        Repeater {
            model: 4

            Label {
                required property int index
                readonly property int taken: counts.points.values[index]

                objectName: index
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: [0, 76, 0, -76][index]
                anchors.verticalCenterOffset: [56, 0, -58, 0][index]
                text: taken
                size: Theme.large
                color: taken > 0 ? Theme.brass : Theme.quiet
                bold: true
            }
        }
    }
}
