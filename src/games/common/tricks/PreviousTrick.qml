pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common

// The last trick in small: each card towards the seat that played it, and the lead edged in brass.
Reveal {
    id: trick

    required property TrickStatus status

    objectName: "prev"
    width: 248
    height: 168
    shown: status.previous.count > 0
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Surface { anchors.fill: parent; radius: Theme.radius }
    Icon { anchors.centerIn: parent; name: "history"; size: Theme.body; color: Theme.quiet }

    Repeater {
        model: trick.status.previous

        Rectangle {
            id: chip

            required property int index
            required property int position
            required property int suit
            required property string rank
            required property bool red

            objectName: position
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: [0, 68, 0, -68][position]
            anchors.verticalCenterOffset: [50, 0, -50, 0][position]
            width: 88
            height: 46
            radius: Theme.gapSmall
            color: Theme.card
            border.width: index === 0 ? 2 * Theme.line : 0
            border.color: Theme.brass

            Row {
                anchors.centerIn: parent

                Label {
                    objectName: "num"
                    text: chip.rank
                    color: chip.red ? Theme.redSuit : Theme.blackSuit
                    bold: true
                }
                SuitSymbol {
                    objectName: "symbol"
                    anchors.verticalCenter: parent.verticalCenter
                    suit: chip.suit
                    size: Theme.body
                }
            }
        }
    }
}
