pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property FriendsPage page
    readonly property int tab: page.currentFriendsTab
    readonly property bool searching: tab === FriendsPage.Search

    titleId: "friends_title"
    maximumWidth: 1504
    onBack: page.navigation.NavigateBack()
    actions: Button {
        objectName: "blocked"
        textId: "friends_blocked"
        iconName: "block"
        onClicked: root.page.navigation.NavigateTo("Blocked")
    }

    Tabs {
        objectName: "tabs"
        tabs: ["friends_chats", "friends_requests", "friends_played_with", "friends_find"]
        counts: root.page.tabCounts
        currentIndex: root.tab
        onPicked: index => root.page.SelectFriendsTab(index)
    }

    RowLayout {
        visible: root.searching || root.tab === FriendsPage.Conversations
        spacing: Theme.gap

        TextField {
            objectName: "search"
            iconName: "search"
            placeholderId: root.searching ? "friends_find_hint" : "friends_filter"
            text: root.page.searchText
            onTextEdited: root.page.SetSearchText(text)
            onAccepted: root.page.OnSearchUsers()
        }
        MainButton {
            objectName: "find"
            visible: root.searching
            textId: "friends_search"
            sound: "Click"
            onClicked: root.page.OnSearchUsers()
        }
    }

    RowList {
        objectName: "conversations"
        visible: root.tab === FriendsPage.Conversations
        model: root.page.conversations
        emptyId: "friends_none"
        emptyIcon: "group_add"
        delegate: ConversationLine { onClicked: root.page.OpenConversation(model.userId) }
    }

    RowList {
        objectName: "requests"
        visible: root.tab === FriendsPage.Requests
        model: root.page.requests
        emptyId: "friends_no_requests"
        delegate: PlayerLine {
            id: request

            onClicked: root.page.profiles.OpenPlayerProfile(model.userId)

            Button {
                objectName: "accept"
                textId: "friends_accept"
                iconName: "check"
                color: Theme.accept
                sound: "Click"
                onClicked: root.page.AcceptFriend(request.model.userId)
            }
            Button {
                objectName: "delete"
                textId: "friends_delete"
                iconName: "close"
                color: Theme.danger
                onClicked: root.page.RejectFriend(request.model.userId)
            }
        }
    }

    RowList {
        objectName: "players"
        visible: root.searching || root.tab === FriendsPage.Suggestions
        model: root.page.players
        emptyId: !root.searching ? "friends_no_suggestions" : root.page.searched ? "friends_not_found" : "friends_find_help"
        emptyIcon: root.searching ? "search" : "casino"
        canRetry: true
        onRetry: root.page.OnSearchUsers()
        delegate: PlayerLine {
            id: player

            onClicked: root.page.profiles.OpenPlayerProfile(model.userId)

            Caption { objectName: "relation"; pair: player.model.note }
        }
    }
}
