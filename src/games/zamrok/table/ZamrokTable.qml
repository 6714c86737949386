import QtQuick
import Tavlo.Games.Common
import Tavlo.Games.Zamrok
import Tavlo.Table
import Tavlo.Ui

// The deck and the pile in the middle, each seat's melds around them, and the hands at the edges. Groups are named by
// screen position: 0 bottom, 1 right, 2 top, 3 left.
Item {
    id: root

    property PlayerMoves moves
    property MeldSelection selection
    property OwnHand ownHand
    // The screen shows the players' tags, beside which the hands then lie.
    required property bool tagged

    // What the window adds, on each side, to the smallest canvas.
    readonly property real spareWidth: Math.max(0, width - 1920) / 2
    readonly property real spareHeight: Math.max(0, height - 1080) / 2

    // Neither row comes within a drop's reach of the pile.
    readonly property real middleY: height / 2 - 32
    readonly property real rowOffset: 220 + spareHeight / 4
    readonly property real columnOffset: 580 + spareWidth / 2
    readonly property real rowWidth: 840 + spareWidth
    readonly property real sideInset: 120
    readonly property real sideHandY: tagged ? height / 2 + 136 : middleY
    readonly property real stackOffset: 104
    readonly property real stackScale: 0.72

    anchors.fill: parent

    Item {
        objectName: "melds"
        x: root.width / 2
        y: root.middleY

        MeldRow { objectName: "0"; y: root.rowOffset; maxWidth: root.rowWidth }
        MeldColumn { objectName: "1"; x: root.columnOffset; slack: root.spareHeight / 2 }
        MeldRow { objectName: "2"; y: -root.rowOffset; maxWidth: root.rowWidth }
        MeldColumn { objectName: "3"; x: -root.columnOffset; slack: root.spareHeight / 2 }
    }

    Deck {
        id: deck

        x: (root.width - width) / 2 - root.stackOffset
        y: root.middleY - height / 2
        width: 200
        height: 280
        scale: root.stackScale
        dealingShift: root.stackOffset
        onTapped: root.moves.TakeFromDeck()
    }

    Reveal {
        objectName: "placeholder"
        anchors.centerIn: pile
        width: pile.width * pile.scale
        height: pile.height * pile.scale

        Surface { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.highlight }
        Icon { anchors.centerIn: parent; name: "vertical_align_bottom"; size: Theme.display; color: Theme.hairline }
    }
    Slap { anchors.centerIn: pile; width: pile.width; height: pile.height }
    AnimatedHorizontalGroup {
        id: pile

        objectName: "discard"
        x: (root.width - width) / 2 + root.stackOffset
        y: deck.y
        width: deck.width
        height: deck.height
        scale: root.stackScale
        spacing: -width
        rotationRange: 6
        button: true
        onClicked: root.moves.TakeFromPile()
    }
    FiftyButton {
        anchors { centerIn: pile; horizontalCenterOffset: 176 }
        onClicked: root.moves.TakeFromPile()
    }

    Item {
        objectName: "cards"
        x: root.width / 2

        OtherHand { objectName: "1"; x: root.width / 2 - root.sideInset; y: root.sideHandY; spread: 260 }
        OtherHand { objectName: "2"; x: root.tagged ? 168 : 0; y: 92; spread: 620 }
        OtherHand { objectName: "3"; x: root.sideInset - root.width / 2; y: root.sideHandY; spread: 260 }
        CardFan {
            objectName: "0"
            y: root.height - 100 - root.spareHeight / 3
            spread: 1140 + 2 * root.spareWidth
            widestStep: 104
            curve: 0.14
        }
    }

    Column {
        objectName: "BottomRight"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.padding }
        spacing: Theme.gap

        MinimumMeld { anchors.right: parent.right }
        Item {
            anchors.right: parent.right
            width: sortButton.width
            height: sortButton.height

            Reveal {
                objectName: "sort"
                anchors.fill: parent

                IconButton { id: sortButton; iconName: "sort"; onClicked: root.ownHand.SortCardsGraphically() }
            }
        }
    }

    Item {
        objectName: "bids"
        x: root.width / 2
        y: root.middleY

        VoteBubble { anchors { centerIn: parent; verticalCenterOffset: root.rowOffset } }
        VoteBubble { anchors { centerIn: parent; horizontalCenterOffset: root.columnOffset } }
        VoteBubble { anchors { centerIn: parent; verticalCenterOffset: -root.rowOffset } }
        VoteBubble { anchors { centerIn: parent; horizontalCenterOffset: -root.columnOffset } }
    }
    VoteButtons {
        x: (root.width - width) / 2
        y: root.middleY + root.rowOffset - height / 2
        onVoted: hak => root.moves.Vote(hak)
    }
    MeldOptions {
        x: (root.width - width) / 2
        y: root.middleY + root.rowOffset - height / 2 - Theme.gapLarge
        onPicked: index => root.selection.LayOption(index)
    }
}
