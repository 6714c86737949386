pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// What a row of a room or of a stored match tells of its game's settings: a title's subtitle, or the score that
// eliminates a player and the emblem of the scoring system.
ColumnLayout {
    id: facts

    required property var subtitle
    // -1 when the title shows none. Written plain, as the settings name it: "1000".
    required property int score
    required property int mode

    spacing: 0

    Label {
        objectName: "subtitle"
        Layout.fillWidth: true
        visible: text !== ""
        text: Tr.pick(facts.subtitle)
        size: Theme.small
        color: Theme.quiet
        shrinks: true
    }
    RowLayout {
        visible: facts.score >= 0 || facts.mode >= 0
        spacing: Theme.gapSmall

        Surface {
            visible: facts.score >= 0
            implicitWidth: threshold.implicitWidth + 1.5 * Theme.small
            implicitHeight: 2 * Theme.small
            radius: height / 2

            RowLayout {
                id: threshold

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon { objectName: "score_ic"; name: "flag"; size: 1.25 * Theme.small; color: Theme.brass }
                Label { objectName: "score"; text: String(facts.score); size: Theme.small; color: Theme.brass; bold: true }
            }
        }
        RowLayout {
            objectName: "mode"
            spacing: 0

            // In the order of the scoring systems.
            Repeater {
                model: [
                    { name: "count_cards", icon: "style" },
                    { name: "card_points", icon: "functions" },
                    { name: "fifties", icon: "bolt" }
                ]

                Pill {
                    required property int index
                    required property var modelData

                    objectName: String(index)
                    visible: index === facts.mode
                    implicitHeight: 2 * Theme.small
                    size: Theme.small
                    iconName: modelData.icon
                    textId: modelData.name
                }
            }
        }
    }
}
