/*
 * Turns the newest conversation or friend request of the account into signals for a sound and a
 * pop-up. CheckNotification picks the candidate by time, and ShowOrSave either announces it or
 * keeps it until ShowSavedNotif. Taps and pushes come in through Open and OpenChat, which emit
 * signals naming the page wanted and leave the navigation to the receiver. The account is read
 * anew at each call, so only lastNotified, the hold flag and the saved notice last between calls.
 */
#include "accounts/social/notifications.h"

#include <algorithm>

#include "accounts/menu_host.h"
#include "accounts/social/chats.h"
#include "accounts/social/entries.h"
#include "accounts/social/inbox.h"
#include "accounts/user_cache.h"
#include "core/account_state.h"

namespace tavlo {
namespace {

// Of an empty list, an entry about nobody from before all time.
template <typename Entry>
Entry Newest(const std::vector<Entry>& entries, Instant Entry::*time) {
    return entries.empty() ? Entry() : *std::ranges::max_element(entries, {}, time);
}

}  // namespace

void Notifications::CheckNotification() {
    const UserPtr me = context.account.myAccount();
    if (!me) return;
    const ChatSummary summary = Newest(SummariesOf(*me), &ChatSummary::lastMessageTime);
    const FriendRequest request = Newest(RequestsOf(*me), &FriendRequest::timeSent);
    const Instant latest = std::max(summary.lastMessageTime, request.timeSent);
    // With lastNotified at 60, a message at 50 and a request at 70, the request is announced and
    // the mark moves to 70. The next snapshot with the same data stops here.
    if (latest <= lastNotified) return;

    // If both times are equal, the message wins.
    const bool isMessage = latest == summary.lastMessageTime;
    // Leaves before the mark is moved, so the same message can still be announced if a later
    // snapshot shows it as unread.
    if (isMessage && summary.unreadCount == 0) return;
    lastNotified = latest;
    isMessage ? ShowChatNotification(summary) : ShowRequestNotification(request);
}

// Not only when it is the newest: another friend's clock may be ahead.
void Notifications::CheckUnread() {
    if (IsOnScreen(chats.currentChat())) inbox.ResetUnreadCount(chats.currentChat());
}

void Notifications::ShowChatNotification(const ChatSummary& summary) {
    ChatNotice notice{ChatNotice::Type::Message, summary.otherID,       summary.avatar,
                      summary.username,          {summary.lastMessage}, summary.lastMessageTime};
    NameAfterFriend(notice);
    ShowOrSave(std::move(notice));
}

void Notifications::ShowRequestNotification(const FriendRequest& request) {
    const Text text = Text{"Friend request from %1", "طلب صداقة من %1"}.Arg(request.username);
    ShowOrSave({ChatNotice::Type::Request, request.otherID, request.avatar, request.username, text, request.timeSent});
}

void Notifications::ShowOrSave(ChatNotice notice) {
    if (!holding) return ChatNotifcation(notice);
    // Overwrites a notice saved earlier, so at most one waits.
    savedNotif = std::move(notice);
}

void Notifications::ShowSavedNotif() {
    // The slot is emptied before the announcement, so a second call finds nothing to repeat.
    std::optional<ChatNotice> notice = std::exchange(savedNotif, std::nullopt);
    if (!notice) return;
    // A friend known only by id may have received a name while the notice waited.
    if (notice->username.isEmpty()) NameAfterFriend(*notice);
    ChatNotifcation(*notice);
}

void Notifications::ChatNotifcation(const ChatNotice& notice) {
    emit Arrived();
    if (!IsOnScreen(notice.otherID)) emit PopupDue(notice);
}

bool Notifications::MayNavigate() const { return menu && !menu->NavigationDisabled(); }

void Notifications::Open(const ChatNotice& notice) {
    if (!MayNavigate()) return;
    if (notice.type == ChatNotice::Type::Message) return OpenChat(notice.otherID);
    emit RequestsWanted();
}

void Notifications::OpenChat(const QString& userId) {
    const auto open = [this](const Error&, const UserPtr& user) {
        // Checked again because a lookup can answer after the menu has gone or navigation was
        // disabled. The error needs no look, as the user is then null.
        if (user && MayNavigate()) emit ChatWanted(user);
    };
    if (const UserPtr known = FindFriend(userId)) return open({}, known);
    cache.GetUserById(userId, {this, open});
}

bool Notifications::IsOnScreen(const QString& friendId) const {
    return menu && menu->TopPanel() == "FriendChat" && chats.currentChat() == friendId;
}

// Returns a copy, which stays valid when a new snapshot replaces the account.
UserPtr Notifications::FindFriend(const QString& userId) const {
    const UserPtr me = context.account.myAccount();
    if (!me) return nullptr;
    const auto found = std::ranges::find(me->friends, userId, &User::id);
    return found != me->friends.end() ? std::make_shared<const User>(*found) : nullptr;
}

void Notifications::NameAfterFriend(ChatNotice& notice) const {
    const UserPtr known = FindFriend(notice.otherID);
    if (!known) return;
    notice.username = known->handle;
    notice.avatar = known->avatar;
}

}  // namespace tavlo
