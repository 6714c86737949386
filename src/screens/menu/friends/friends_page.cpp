/*
 * Runs the tabs of the friends panel. Changes of chats, account, presence and leaderboards all
 * lead to Refresh, which recounts the tabs and rebuilds the rows of the selected one. A search is
 * the exception: its answer comes later and is kept in found, from which Refresh redraws without
 * asking again. Accepting and rejecting look the request up in the account first and report
 * success in a banner.
 */
#include "screens/menu/friends/friends_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/texts/markup.h"
#include "screens/menu/chat/chat_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Friends");

// Counts in the order of Tab, for its first two values. The first is of conversations, not
// messages: two chats with 3 and 5 unread give 2.
QList<int> TabCountsOf(const User& me) {
    const auto unread =
        std::ranges::count_if(SummariesOf(me), [](const ChatSummary& summary) { return summary.unreadCount > 0; });
    return {static_cast<int>(unread), static_cast<int>(me.friendRequests.size())};
}

}  // namespace

FriendsPage::FriendsPage(MenuShell& shell, ChatPage& chat, PlayerProfilePage& profiles)
    : MenuPage(shell, panelName, "FriendsPanel.qml"), chat(chat), profiles(profiles) {
    shell.entries.Add({.place = MenuPlace::Bar,
                       .order = 10,
                       .name = panelName,
                       .captionId = "friends_title",
                       .glyph = "group",
                       .action = [this] { Open(Conversations); },
                       .isNew = true});

    Social& social = context.users.social;
    connect(&social.notifications, &Notifications::RequestsWanted, this, [this] { Open(Requests); });
    connect(&social.chats, &Chats::ChatChanged, this, &FriendsPage::Refresh);
    connect(&social.chats, &Chats::TypingEnded, this, &FriendsPage::Refresh);
    connect(&context.account, &AccountState::AccountChanged, this, &FriendsPage::Refresh);
    connect(&context.account, &AccountState::PresenceChanged, this, &FriendsPage::Refresh);
    connect(&context.users.leaderboards, &Leaderboards::Fetched, this, &FriendsPage::Refresh);
}

void FriendsPage::Open(Tab tab) {
    // The tab is selected before the panel opens, so that a refresh on opening already fills the
    // wanted list.
    SelectFriendsTab(tab);
    shell.navigation.NavigateTo(panelName);
}

void FriendsPage::SelectFriendsTab(int tab) {
    // Choosing the selected tab again keeps its search text and results.
    if (tab == currentFriendsTab) return;
    currentFriendsTab = tab;
    searchText.clear();
    searched = false;
    // A search still under way now carries an old number, so its answer cannot fill the players of
    // the new tab.
    ++searchNumber;
    found.clear();
    players.Clear();
    emit changed();
    Refresh();
}

void FriendsPage::SetSearchText(const QString& text) {
    searchText = text;
    Refresh();
}

void FriendsPage::Refresh() {
    // Nothing is rebuilt while another panel is on top; OnOpened and OnUncovered make up for it.
    if (shell.navigation.TopPanel() != panelName) return;
    const UserPtr me = context.account.myAccount();
    tabCounts = me ? TabCountsOf(*me) : QList<int>();
    emit changed();
    if (!me) {
        // Without an account the conversations also show as failed, while the other two lists are
        // just emptied.
        conversations.Clear();
        conversations.SetFailed();
        requests.Clear();
        return players.Clear();
    }

    if (currentFriendsTab == Conversations) conversations.SetRows(ListConversations(*me, searchText, context));
    if (currentFriendsTab == Requests) RefreshRequests(*me);
    if (currentFriendsTab == Suggestions) RefreshSuggestions(*me);
    // While found is empty the model is left alone, so a refresh does not disturb the loading or
    // failed state of a search.
    if (currentFriendsTab == Search && !found.empty()) RefreshQueriedUsers(found);
}

void FriendsPage::RefreshRequests(const User& me) {
    std::vector<PlayerRow> rows;
    // A request brings no full user, so PlayerRow::Of cannot serve here. The name is escaped
    // because a row's handle is markup.
    for (const FriendRequest& request : RequestsOf(me))
        rows.push_back({request.otherID, markup::Escape(request.username), request.avatar});
    requests.SetRows(std::move(rows));
}

void FriendsPage::RefreshSuggestions(const User& me) {
    std::vector<User> strangers = me.playedWith;
    // Some players met at a table have become friends since. They are taken out of the copy; the
    // account keeps its list.
    std::erase_if(strangers, [this](const User& user) { return context.users.social.friends.IsFriend(user.id); });
    RefreshQueriedUsers(strangers);
}

void FriendsPage::RefreshQueriedUsers(const std::vector<User>& users) {
    std::vector<PlayerRow> rows;
    // PlayerRow::Of leaves the note empty, so the relation is added to the new row here, for
    // suggestions and search results alike.
    for (const User& user : users) rows.emplace_back(PlayerRow::Of(user, context)).note = RelationTo(user);
    players.SetRows(std::move(rows));
}

Text FriendsPage::RelationTo(const User& user) const {
    const Friends& friends = context.users.social.friends;
    // The order decides: the player's own entry first, then friends, and the count of mutual
    // friends for everybody else.
    if (friends.IsMe(user.id)) return {"You", "أنت"};
    if (friends.IsFriend(user.id)) return {"Friend", "صديق"};
    return Text{"%1 mutual friends", "%1 صديق مشترك"}.Arg(friends.GetMutualsCount(user));
}

void FriendsPage::OnSearchUsers() {
    if (currentFriendsTab != Search || searchText.isEmpty()) return;
    searched = true;
    // The old results go before the query is sent, so a refresh in between cannot bring them back.
    found.clear();
    players.Clear();
    players.SetLoading();
    emit changed();

    // The number is raised and captured as the lambda is made, before the query goes out. If
    // search 6 starts while 5 is running, the answer to 5 finds 6 in searchNumber and is dropped,
    // even if it is an error.
    const auto answered = [this, number = ++searchNumber](const Error& error, const std::vector<UserPtr>& users) {
        if (number != searchNumber) return;
        if (error) return players.SetFailed();
        for (const UserPtr& user : users) found.push_back(*user);
        RefreshQueriedUsers(found);
    };
    context.users.search.FindUsers(searchText, {this, answered});
}

void FriendsPage::OpenConversation(const QString& friendId) {
    const UserPtr me = context.account.myAccount();
    if (!me) return;
    // The id comes from a row that may be older than the account, so someone who is no longer a
    // friend is ignored.
    const auto partner = std::ranges::find(me->friends, friendId, &User::id);
    if (partner != me->friends.end()) chat.OpenFriendChat(*partner);
}

void FriendsPage::AcceptFriend(const QString& senderId) {
    const std::optional<FriendRequest> request = RequestFrom(senderId);
    if (!request) return;
    // The name is captured by value, since the local request is gone when the answer arrives.
    const auto added = [this, name = markup::Escape(request->username)](const Error& error) {
        if (!error) context.banners.ShowBanner(Text{"%1 is added to your friends", "تم إضافة %1 إلى أصقائك"}.Arg(name));
    };
    context.users.social.friends.AddFriend(*request, {this, added});
}

void FriendsPage::RejectFriend(const QString& senderId) {
    const std::optional<FriendRequest> request = RequestFrom(senderId);
    if (!request) return;
    context.audio.PlaySound("Click");
    const auto removed = [this](const Error& error) {
        if (!error) context.banners.ShowBanner({"Request deleted", "تم حذف الطلب"});
    };
    context.users.social.friends.RemoveFriendRequest(*request, {this, removed});
}

std::optional<FriendRequest> FriendsPage::RequestFrom(const QString& senderId) const {
    const UserPtr me = context.account.myAccount();
    if (!me) return {};
    const std::vector<FriendRequest> received = RequestsOf(*me);
    const auto request = std::ranges::find(received, senderId, &FriendRequest::otherID);
    // The match is returned as a copy because received ends with this call.
    return request != received.end() ? std::optional(*request) : std::nullopt;
}

}  // namespace tavlo
