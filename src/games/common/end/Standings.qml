pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// A line for each side of a finished match: its players' places, which the screen fills, and its score.
Item {
    id: standings

    required property EndPanel result
    property real entrance: 1

    readonly property size place: Qt.size(440, 104)
    readonly property real scoreWidth: 176

    objectName: "players"
    width: (result.teams ? 2 : 1.5) * (place.width + Theme.gap) + scoreWidth
    height: result.lines * (place.height + Theme.gap) - Theme.gap

    Repeater {
        model: standings.result.seats
        delegate: Item {
            id: row

            required property int seat
            required property int line
            required property bool second
            required property int score
            required property bool crowned

            y: line * (height + Theme.gap)
            width: standings.width
            height: standings.place.height
            visible: line >= 0

            Item {
                objectName: "plr" + row.seat
                anchors { left: parent.left; leftMargin: row.second ? width + Theme.gap : 0 }
                width: standings.result.teams ? standings.place.width : row.width - standings.scoreWidth - Theme.gap
                height: parent.height

                InlineSprite {
                    objectName: "crown"
                    anchors { left: parent.left; top: parent.top; margins: -Theme.gapLarge }
                    z: 1
                    visible: row.crowned
                    name: "crown"
                    size: Theme.display
                    rotation: Tr.rtl ? 30 : -30
                    scale: standings.entrance
                }
            }
            Rectangle {
                anchors.right: parent.right
                width: standings.scoreWidth
                height: parent.height
                visible: !row.second
                radius: Theme.radius
                color: row.crowned ? Theme.brass : Theme.well

                Label {
                    objectName: "sc" + row.seat
                    anchors.fill: parent
                    text: Tr.figure(row.score)
                    size: Theme.heading
                    color: row.crowned ? Theme.ink : Theme.text
                    bold: true
                    centered: true
                }
            }
        }
    }
}
