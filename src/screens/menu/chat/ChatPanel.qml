pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Screens.Shared
import Tavlo.Ui

Panel {
    id: root

    required property ChatPage page
    readonly property bool optionsOpen: page.options.key !== ""

    onVisibleChanged: if (visible) input.forceActiveFocus()
    onOptionsOpenChanged: if (!optionsOpen && visible) input.forceActiveFocus()

    RowLayout {
        id: header

        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors { topMargin: Theme.padding; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 96
        spacing: Theme.gapLarge

        IconButton {
            objectName: "Back"
            iconName: "arrow_back"
            directional: true
            onClicked: root.page.navigation.NavigateBack()
        }
        Tappable {
            objectName: "menu_icon"
            contentItem: Avatar { number: root.page.avatar }
            onClicked: root.page.OpenPartnerProfile()
        }
        ColumnLayout {
            spacing: 0

            MarkupLabel {
                objectName: "username"
                Layout.fillWidth: true
                markup: root.page.handle
                size: Theme.large
                bold: true
            }
            PresenceLabel { objectName: "last_seen"; Layout.fillWidth: true; presence: root.page.presence }
        }
    }

    Surface {
        id: sheet

        anchors { top: header.bottom; bottom: composer.top; left: composer.left; right: composer.right }
        anchors { topMargin: Theme.gapLarge; bottomMargin: Theme.gap }
    }

    RowLayout {
        id: composer

        anchors { bottom: parent.bottom; bottomMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
        width: 1600
        spacing: Theme.gap

        TextField {
            id: input

            objectName: "input"
            placeholderId: "message_hint"
            maximumLength: root.page.longestMessage
            text: root.page.input
            onTextEdited: root.page.OnType(text)
            onAccepted: root.page.SendFriendChatMessage()

            // Hides the theme's picture, which is busiest down here.
            Rectangle { anchors.fill: parent; z: -2; radius: Theme.radius; color: Theme.sheet }
        }
        IconButton {
            objectName: "send"
            main: true
            iconName: "send"
            directional: true
            sound: "Click"
            onClicked: root.page.SendFriendChatMessage()
        }
    }

    // It lies under the list, so that the editor in a bubble stays within reach.
    Shade {
        objectName: "OptionsBack"
        visible: root.optionsOpen
        opacity: 0.3
        onTapped: root.page.options.Close()
    }

    // It grows upwards from the newest message, so older ones join without moving what is on screen.
    RowList {
        id: list

        objectName: "messages"
        anchors { fill: sheet; margins: Theme.gap }
        verticalLayoutDirection: ListView.BottomToTop
        // A current row would take the keyboard from an open editor whenever a message arrives.
        currentIndex: -1
        interactive: !root.optionsOpen && !root.page.chatLoading
        model: root.page.messages
        emptyId: "message_none"
        emptyIcon: "forum"
        onContentYChanged: settled.start()
        onContentHeightChanged: settled.start()
        delegate: MessageBubble {
            width: list.width
            page: root.page
            onOptionsWanted: button => {
                menu.spot = button.mapToItem(root, button.width / 2, button.height / 2);
                root.page.ShowOptions(model.key);
            }
        }

        // While rows are being laid out, the list's measures do not agree with each other.
        Timer {
            id: settled

            interval: 1
            onTriggered: {
                const above = list.contentY - list.originY;
                root.page.ChatOnScroll(list.contentHeight - list.height - above, above);
            }
        }
        Connections {
            target: root.page

            function onSnapWanted() { list.positionViewAtBeginning(); }
        }
    }

    Spinner {
        objectName: "chatLoading"
        anchors { top: list.top; horizontalCenter: list.horizontalCenter }
        visible: root.page.chatLoading
    }

    IconButton {
        objectName: "snap"
        anchors { bottom: list.bottom; horizontalCenter: list.horizontalCenter }
        visible: root.page.canSnap && !root.optionsOpen
        color: Theme.sheet
        iconName: "keyboard_arrow_down"
        sound: "Click"
        onClicked: list.positionViewAtBeginning()
    }

    MessageMenu {
        id: menu

        options: root.page.options
    }
}
