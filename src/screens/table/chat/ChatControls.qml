pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// The player's ways to talk at an online table, with their two menus below them. Where the room's settings close
// text chat, a sign says so.
Item {
    id: root

    required property TableChat chat
    required property CommRights comm

    objectName: "myControls"
    width: controls.width
    height: controls.height

    Row {
        id: controls

        anchors.right: parent.right
        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft

        IconButton {
            objectName: "emoji"
            enabled: root.chat.emojiEnabled
            iconName: "mood"
            color: root.chat.emojiMenuShown ? Theme.raised : Theme.panel
            onClicked: root.chat.ToggleEmojiMenu()
        }
        IconButton {
            objectName: "phrases"
            visible: root.comm.phrases
            iconName: "chat"
            color: root.chat.phrasesMenuShown ? Theme.raised : Theme.panel
            onClicked: root.chat.TogglePhrasesMenu()
        }
        TextField {
            objectName: "texting"
            width: 232
            height: 96
            visible: root.comm.freeText
            iconName: "chat"
            maximumLength: 200
            onTextEdited: root.chat.OnStartedTyping(text)
            onAccepted: {
                root.chat.OnMessageEditFinish(text)
                clear()
            }
        }
        Rectangle {
            objectName: "chatOff"
            width: 96
            height: width
            radius: width / 2
            visible: !root.comm.freeText && !root.comm.phrases
            color: Theme.panel

            Icon { anchors.centerIn: parent; name: "speaker_notes_off"; size: Theme.large; color: Theme.quiet }
        }
    }

    Surface {
        objectName: "Emoji"
        anchors { top: controls.bottom; topMargin: Theme.gap; right: parent.right }
        width: emojiGrid.width + 2 * Theme.gap
        height: emojiGrid.height + 2 * Theme.gap
        visible: root.chat.emojiMenuShown

        Grid {
            id: emojiGrid

            objectName: "menu"
            anchors.centerIn: parent
            columns: 12
            spacing: Theme.gapSmall

            Repeater {
                model: 24

                Tappable {
                    id: choice

                    required property int index
                    readonly property bool owned: root.chat.owned[index]

                    objectName: "emoji" + index
                    width: Theme.touch
                    height: Theme.touch
                    enabled: owned
                    onClicked: root.chat.SelectEmoji(index)

                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: choice.hovered && choice.enabled ? Theme.highlight : "transparent"
                    }
                    contentItem: Item {
                        Emoji {
                            anchors.centerIn: parent
                            number: choice.index
                            size: 72
                            opacity: choice.owned ? 1 : 0.35
                        }
                        Icon {
                            objectName: "lock"
                            anchors { right: parent.right; bottom: parent.bottom }
                            visible: !choice.owned
                            name: "lock"
                            size: Theme.small
                            color: Theme.quiet
                        }
                    }
                }
            }
        }
    }

    Surface {
        objectName: "Texting"
        anchors { top: controls.bottom; topMargin: Theme.gap; right: parent.right }
        width: phraseGrid.width + 2 * Theme.gap
        height: phraseGrid.height + 2 * Theme.gap
        visible: root.chat.phrasesMenuShown

        Grid {
            id: phraseGrid

            objectName: "menu"
            anchors.centerIn: parent
            columns: 4
            spacing: Theme.gapSmall
            LayoutMirroring.enabled: Tr.rtl

            Repeater {
                model: root.chat.phrases

                Button {
                    required property int index
                    required property string modelData

                    objectName: "phrase" + index
                    // Room for the longest phrase in either language at the body size.
                    width: 336
                    horizontalPadding: Theme.gap
                    text: modelData
                    onClicked: root.chat.SelectPhrase(index)
                }
            }
        }
    }
}
