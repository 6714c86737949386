pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Table
import Tavlo.Ui

// The line has the middle of the table to itself; the hands and the boneyard lie round it, beside the players' tags.
TableAreas {
    id: table

    // Against the robots there are no tags to make room for.
    required property bool tagged
    // A tall window has room for larger tiles in the player's hand.
    readonly property real ownScale: Math.min(1.7, 1.25 + (height - 1080) / 600)
    readonly property real otherScale: 0.64
    readonly property real tileLength: 140
    readonly property real sideInset: edge + tag.width + Theme.gap + otherScale * tileLength / 2
    readonly property real otherLength: 480
    // The middles of the hands, by screen position.
    readonly property var hands: [
        Qt.point(width / 2, height - Theme.gap - ownScale * tileLength / 2),
        Qt.point(width - sideInset, tag1.y + tag.height / 2),
        Qt.point(tagged ? tag2.right + otherLength / 2 : width / 2, edge + 64),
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
        maxWidth: table.otherLength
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
        Hand { position: 2 }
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
        // Whether the last one fades, rather than going at once.
        property bool lingers: true
        readonly property var inwards: [Qt.point(0, -1), Qt.point(-1, 0), Qt.point(0, 1), Qt.point(1, 0)]

        objectName: "passes"
        anchors.fill: parent

        Repeater {
            model: table.hands.length

            Reveal {
                id: marker

                required property int index
                readonly property point inward: passes.inwards[index]
                readonly property real handScale: index === 0 ? table.ownScale : table.otherScale
                // From the middle of its hand to its own near edge.
                readonly property real reach: handScale * table.tileLength / 2 + Theme.gap

                objectName: index
                x: table.hands[index].x + inward.x * (reach + width / 2) - width / 2
                y: table.hands[index].y + inward.y * (reach + height / 2) - height / 2
                width: word.width
                height: word.height
                shown: passes.position === index
                lingers: passes.lingers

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
