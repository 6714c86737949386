pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Whist

// A line for each team: its total in brass, and its tricks on a little card.
Surface {
    id: scores

    required property Teams teams

    objectName: "scores"
    implicitWidth: 248
    implicitHeight: 152
    radius: Theme.radius
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Divider { anchors.centerIn: parent; width: parent.width - 2 * Theme.gap }

    Repeater {
        model: ["team_us", "team_them"]

        RowLayout {
            id: line

            required property int index
            required property string modelData

            objectName: index
            x: Theme.gap
            y: index * height
            width: scores.width - 2 * Theme.gap
            height: scores.height / 2
            spacing: Theme.gapSmall

            Caption { objectName: "team"; Layout.fillWidth: true; textId: line.modelData; bold: true; shrinks: true }
            Label {
                objectName: "score"
                text: Tr.number(scores.teams.totals.values[line.index])
                size: Theme.large
                color: Theme.brass
                bold: true
            }
            Reveal {
                objectName: "tricks"
                implicitWidth: 48
                implicitHeight: 58
                shown: scores.teams.tricks.shown

                Rectangle { anchors.fill: parent; radius: Theme.gapSmall; color: Theme.card }
                Label {
                    anchors.centerIn: parent
                    text: scores.teams.tricks.values[line.index]
                    color: Theme.blackSuit
                    bold: true
                }
            }
        }
    }
}
