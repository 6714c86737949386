pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Table
import Tavlo.Ui

// The line has the middle of the table to itself; the hands and the boneyard lie round it, beside the players' tags.
TableAreas {
    id: table

    // A tall window has room for larger tiles in the player's hand.
    readonly property real ownScale: Math.min(1.7, 1.25 + (height - 1080) / 600)
    readonly property real otherScale: 0.64
    readonly property real tileLength: 140
    readonly property real sideInset: edge + tag.width + Theme.gap + otherScale * tileLength / 2
    readonly property real topStart: tag2.right + Theme.gap
    readonly property real topRoom: Math.min(560, chat.left - Theme.gap - topStart)
    // The middles of the hands, by screen position.
    readonly property var hands: [
        Qt.point(width / 2, height - Theme.gap - ownScale * tileLength / 2),
        Qt.point(width - sideInset, tag1.y + tag.height / 2),
        Qt.point(topStart + topRoom / 2 - Theme.margin, edge + 64),
        Qt.point(sideInset, tag3.y + tag.height / 2)
    ]

    component Hand: AnimatedHorizontalGroup {
        required property int position

        objectName: position
        x: table.hands[position].x
        y: table.hands[position].y
        rotation: -90 * position
        scale: origScale
        origScale: table.otherScale
        spacing: 4
        overflowType: AnimatedHorizontalGroup.Shrink
        maxWidth: 480
    }

    Boneyard {
        readonly property point corner: Qt.point(table.width - table.edge - Theme.gap - width,
                                                 table.height - table.edge - height)

        x: corner.x + centred * ((table.width - width) / 2 - corner.x)
        y: corner.y + centred * ((table.height - height) / 2 - corner.y)
    }
    Item {
        objectName: "middles"
        x: table.width / 2
        y: table.height / 2
    }
    Item {
        objectName: "tiles"
        anchors.fill: parent

        Hand { position: 1 }
        Hand { position: 2; maxWidth: table.topRoom - 2 * Theme.margin }
        Hand { position: 3 }
        Hand {
            position: 0
            origScale: table.ownScale
            spacing: Theme.gapSmall
            maxWidth: table.width - 2 * (table.tag0.right + Theme.gapLarge)
        }
    }
    Item {
        id: passes

        // The screen position of the seat that has just passed.
        property int position: -1

        objectName: "passes"
        anchors.fill: parent

        Repeater {
            model: table.hands.length

            Reveal {
                id: marker

                required property int index

                objectName: index
                x: table.hands[index].x - width / 2
                y: table.hands[index].y - height / 2
                width: word.width
                height: word.height
                shown: passes.position === index

                Pill {
                    id: word

                    textId: "passed"
                    size: Theme.large
                    color: Theme.night
                    textColor: Theme.brass
                    border.color: Theme.brass
                }
            }
        }
    }
}
