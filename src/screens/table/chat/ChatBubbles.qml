pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Table
import Tavlo.Table
import Tavlo.Ui

// What each place round the table has just said: beside its tag, and for the spectators under the chat controls.
Item {
    id: root

    required property TableChat chat
    required property TableAreas areas

    objectName: "ChatBubbles"
    anchors.fill: parent

    Repeater {
        model: root.chat.places

        Column {
            id: place

            required property int slot
            required property int emoji
            required property bool emojiShown
            required property bool typing
            required property string text
            required property bool textShown

            // The right-hand tag talks to its left; the others to their right.
            readonly property bool leftward: slot === 1 || slot === 4
            readonly property rect anchorRect: slot === 4
                ? Qt.rect(root.areas.chat.x, root.areas.chat.bottom + 140, root.areas.chat.width, 0)
                : root.areas.tags[slot]

            objectName: "slot" + slot
            x: leftward ? anchorRect.right - width - (slot === 4 ? Theme.gap : anchorRect.width + Theme.gap)
                        : anchorRect.right + Theme.gap
            y: anchorRect.y
            spacing: Theme.gapSmall

            Rectangle {
                objectName: "emojiBubble"
                anchors.right: place.leftward ? parent.right : undefined
                width: 136
                height: width
                radius: width / 2
                color: Theme.panel
                border.color: Theme.hairline
                border.width: Theme.line
                visible: scale > 0.01
                scale: place.emojiShown ? 1 : 0
                transformOrigin: place.leftward ? Item.Right : Item.Left

                Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
                Emoji { anchors.centerIn: parent; number: place.emoji; size: 104 }
                TapHandler { onTapped: root.chat.DismissEmoji(place.slot) }
            }
            Rectangle {
                objectName: "typing" + place.slot
                anchors.right: place.leftward ? parent.right : undefined
                width: 112
                height: 56
                radius: height / 2
                color: Theme.raised
                visible: place.typing && !place.textShown

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Repeater {
                        model: 3

                        Rectangle { width: 14; height: 14; radius: 7; color: Theme.quiet }
                    }
                }
            }
            Rectangle {
                objectName: "textBubble"
                anchors.right: place.leftward ? parent.right : undefined
                width: Math.min(said.implicitWidth, 560) + 2 * Theme.gapLarge
                height: said.height + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.card
                visible: scale > 0.01
                scale: place.textShown ? 1 : 0
                transformOrigin: place.leftward ? Item.TopRight : Item.TopLeft

                Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
                Label {
                    id: said

                    objectName: "said"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 560)
                    text: place.text
                    color: Theme.blackSuit
                    wraps: true
                }
                TapHandler { onTapped: root.chat.DismissText(place.slot) }
            }
        }
    }
}
