/*
 * Declares the friends panel as QML sees it: a few properties that share one change signal, three
 * row models that stay the same objects while their rows are replaced, and the actions of the
 * tabs. The selected tab decides which model a refresh fills.
 */
#pragma once

#include <optional>

#include "accounts/profile_reader.h"
#include "screens/menu/friends/conversation_list.h"
#include "screens/menu/friends/player_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class ChatPage;
class PlayerProfilePage;
struct FriendRequest;

// "Friends": conversations, requests, the players met at tables, and a search.
class FriendsPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(int currentFriendsTab MEMBER currentFriendsTab NOTIFY changed)
    Q_PROPERTY(QList<int> tabCounts MEMBER tabCounts NOTIFY changed)
    Q_PROPERTY(QString searchText MEMBER searchText NOTIFY changed)
    Q_PROPERTY(bool searched MEMBER searched NOTIFY changed)
    Q_PROPERTY(tavlo::Rows* conversations READ ConversationRows CONSTANT)
    Q_PROPERTY(tavlo::Rows* requests READ RequestRows CONSTANT)
    Q_PROPERTY(tavlo::Rows* players READ PlayerRows CONSTANT)
    Q_PROPERTY(tavlo::PlayerProfilePage* profiles READ Profiles CONSTANT)
    Q_MOC_INCLUDE("screens/menu/players/player_profile_page.h")

public:
    // The values travel as plain ints in currentFriendsTab and SelectFriendsTab, and the first two
    // are also the places in tabCounts, so their order matters.
    enum Tab { Conversations, Requests, Suggestions, Search };
    Q_ENUM(Tab)

    FriendsPage(MenuShell& shell, ChatPage& chat, PlayerProfilePage& profiles);

    void OnOpened() override { Refresh(); }
    void OnUncovered() override { Refresh(); }

    Q_INVOKABLE void SelectFriendsTab(int tab);
    // Reorders the conversations at once. On the Search tab it just stores the text, and the query
    // waits for OnSearchUsers.
    Q_INVOKABLE void SetSearchText(const QString& text);
    Q_INVOKABLE void OnSearchUsers();
    Q_INVOKABLE void OpenConversation(const QString& friendId);
    // Does nothing when the account no longer holds a request from this sender; the same goes for
    // RejectFriend.
    Q_INVOKABLE void AcceptFriend(const QString& senderId);
    Q_INVOKABLE void RejectFriend(const QString& senderId);

signals:
    void changed();

private:
    Rows* ConversationRows() { return &conversations; }
    Rows* RequestRows() { return &requests; }
    Rows* PlayerRows() { return &players; }
    PlayerProfilePage* Profiles() { return &profiles; }

    void Open(Tab tab);
    void Refresh();
    void RefreshRequests(const User& me);
    void RefreshSuggestions(const User& me);
    void RefreshQueriedUsers(const std::vector<User>& users);
    Text RelationTo(const User& user) const;
    std::optional<FriendRequest> RequestFrom(const QString& senderId) const;

    ChatPage& chat;
    PlayerProfilePage& profiles;
    // Change it through SelectFriendsTab, which resets the search along with it.
    int currentFriendsTab = Conversations;
    // Empty without an account, otherwise two numbers.
    QList<int> tabCounts;
    QString searchText;
    // A search was started since the tab was selected.
    bool searched = false;
    // Tells the latest search's answer from an overtaken one.
    int searchNumber = 0;
    // Copies of the users that the latest search brought. Empty until its answer arrives and after
    // a failure.
    std::vector<User> found;
    RowModel<ConversationRow> conversations{&ConversationRow::userId};
    RowModel<PlayerRow> requests{&PlayerRow::userId};
    // Shared by Suggestions and Search, which is why a change of tab clears it.
    RowModel<PlayerRow> players{&PlayerRow::userId};
};

}  // namespace tavlo
