/*
 * Shows one friend's conversation and sends the player's side of it. OpenFriendChat picks the
 * friend and starts listening; each change then comes back through RefreshChat, which redraws from
 * lastLoadedMessage to the newest message. Scrolling near the top moves that position back by a
 * page and redraws, held back by a pause that restarts with each redraw. Typing marks and the
 * reset of the unread count run on timers of their own.
 */
#include "screens/menu/chat/chat_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/device/device.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("FriendChat");
constexpr int pageSize = 10;
// The server stores no longer text.
constexpr int longestMessage = 8192;

// Canvas units.
constexpr double snapDistance = 310;
constexpr double pagingDistance = 280;

// Seconds.
constexpr double readDelay = 0.5;
constexpr double pagingInterval = 2;
constexpr double pagingTime = 0.25;
constexpr double typingInterval = 2;

// Does nothing but last: its handle tells by Running() whether the interval is over.
Routine Pause(double seconds) { co_await WaitSeconds(seconds); }

}  // namespace

ChatPage::ChatPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, panelName, "ChatPanel.qml"), profiles(profiles), routines(context.clock) {
    Social& social = context.users.social;
    connect(&social.notifications, &Notifications::ChatWanted, this,
            [this](const UserPtr& user) { OpenFriendChat(*user); });
    connect(&social.chats, &Chats::ChatChanged, this, &ChatPage::RefreshChat);
    connect(&social.chats, &Chats::TypingEnded, this, &ChatPage::headerChanged);
    connect(&context.account, &AccountState::PresenceChanged, this, &ChatPage::headerChanged);
}

void ChatPage::OpenFriendChat(const User& user) {
    // Coming back to the same friend keeps the draft, the rows and the scrolled-back position. For
    // another one they are dropped, so that nothing of the former chat shows while the new one
    // loads.
    if (user != currentChatUser) {
        lastLoadedMessage.reset();
        options.Close();
        messages.Clear();
        messages.SetLoading();
        input.clear();
        emit inputChanged();
    }
    // Has to be set before listening starts, because RefreshChat ignores changes for a friend who
    // is not the current one.
    currentChatUser = user;
    emit headerChanged();
    shell.navigation.NavigateTo(panelName);
    context.users.social.chats.ListenToChat(user.id);
    emit snapWanted();
}

// What arrived behind the profile card is on screen now.
void ChatPage::OnUncovered() { ResetUnreadSoon(); }

bool ChatPage::OnBack() {
    // Back closes open options first; with none open, false leaves the step to the caller.
    if (options.Key().isEmpty()) return false;
    options.Close();
    return true;
}

void ChatPage::OpenPartnerProfile() { profiles.OpenPlayerProfile(currentChat()); }

QVariant ChatPage::Presence() const {
    // Typing goes before the status that would otherwise be shown.
    if (context.users.social.chats.IsTyping(currentChat())) return QVariant::fromValue(PresenceStatus::Typing());
    return QVariant::fromValue(PresenceStatus::Of(currentChatUser, context.account, context.clock.UtcNow()));
}

int ChatPage::LongestMessage() { return longestMessage; }

bool ChatPage::IsOnTop() const { return shell.navigation.TopPanel() == panelName; }

void ChatPage::RefreshChat(const QString& friendId, bool manual) {
    const Conversation* conversation = context.users.social.chats.With(friendId);
    // Changes in other chats also arrive here and are dropped, as is a chat that has no
    // conversation yet.
    if (friendId != currentChat() || !conversation) return;

    const int count = std::ssize(conversation->messages);
    // Fewer messages than last time means that old positions no longer fit, so the view returns to
    // the last page.
    const bool trimmed = count < std::exchange(messageCount, count);
    // With 37 messages drawing starts at 27, and paging back goes to 17, 7 and then 0. New
    // messages leave the start where it is, so the drawn part grows at its end.
    if (trimmed || !lastLoadedMessage) lastLoadedMessage = std::max(0, count - pageSize);

    // Stopped first, so that one pause runs at a time and its two seconds count from the latest
    // redraw.
    pagingPause.Stop();
    pagingPause = routines.Start(PausePaging());
    messages.SetRows(ListMessages(*conversation, *lastLoadedMessage, Reader(manual)));
    // The bubble whose options are open may be gone from the new rows.
    if (!messages.Find(options.Key())) options.Close();
    if (manual) ResetUnreadSoon();
    emit headerChanged();
}

ChatReader ChatPage::Reader(bool markUnread) const {
    const UserPtr me = context.account.myAccount();
    // The unread count is looked up for a manual refresh with an account present; otherwise the
    // reader gets 0.
    const auto summary = me && markUnread ? SummaryWith(*me, currentChat()) : std::nullopt;
    return {context.account.GetUserId(), ToDateTime(context.clock.UtcNow()).toLocalTime().date(),
            QLocale(context.device.Facts().culture), summary ? summary->unreadCount : 0};
}

void ChatPage::ResetUnreadSoon() {
    // The id is copied now, since the player may have opened another chat by the time the delay
    // ends.
    routines.Invoke([this, id = currentChat()] { context.users.social.inbox.ResetUnreadCount(id); }, readDelay);
}

void ChatPage::ChatOnScroll(double below, double above) {
    // Scrolling reports often, so the signal goes out just when the distance crosses the limit.
    if (const bool far = below > snapDistance; far != std::exchange(canSnap, far)) emit scrollChanged();
    nearOldest = above < pagingDistance;
    if (!pagingPause.Running()) LoadOlderIfDue();
}

// It looks again at its end, since a list that is at its top already, or too short to scroll, reports nothing more.
Routine ChatPage::PausePaging() {
    co_await WaitSeconds(pagingInterval);
    LoadOlderIfDue();
}

void ChatPage::LoadOlderIfDue() {
    // A missing position counts as 0, so one test covers both a chat that has not arrived and one
    // already drawn from its first message.
    if (!nearOldest || lastLoadedMessage.value_or(0) == 0 || !IsOnTop()) return;
    lastLoadedMessage = std::max(0, *lastLoadedMessage - pageSize);
    RefreshChat(currentChat(), true);
    SetChatLoading(true);
    // The older rows are in place by now; the loading mark merely stays for a quarter of a second.
    routines.Invoke([this] { SetChatLoading(false); }, pagingTime);
}

void ChatPage::SetChatLoading(bool loading) {
    chatLoading = loading;
    emit scrollChanged();
}

void ChatPage::OnType(const QString& text) {
    input = text;
    emit inputChanged();

    Chats& chats = context.users.social.chats;
    // Kept per friend, so a pause in one chat does not hold back the typing mark in another.
    RoutineHandle& pause = typingPauses[currentChat()];
    if (text.isEmpty() || pause.Running() || chats.IsTyping(currentChat(), true)) return;
    pause = routines.Start(Pause(typingInterval));
    chats.SetTyping(currentChat());
}

void ChatPage::SendFriendChatMessage() {
    // Blank text is not sent, but other text goes out as typed, with its outer spaces.
    if (input.trimmed().isEmpty()) return;
    // The draft is emptied in the same step that hands it over, so a second tap finds nothing to
    // send.
    context.users.social.sender.SendChatMessageTransaction(currentChat(), std::exchange(input, {}),
                                                           messageTypes::message, true);
    emit inputChanged();
    emit snapWanted();
}

void ChatPage::ShowOptions(const QString& key) {
    if (const MessageRow* row = messages.Find(key)) options.Open(currentChat(), *row);
}

void ChatPage::Enter(const QString& key) {
    const MessageRow* row = messages.Find(key);
    // A key without a row, or a message that holds no room, gives nullopt and the tap does
    // nothing.
    const auto roomId = row ? Invitation::Read(row->message.content).roomId : std::nullopt;
    if (roomId) context.users.social.links.AcceptInvitation(*roomId);
}

// A match that is found loads the table by itself.
void ChatPage::Play(const QString& key) {
    const MessageRow* row = messages.Find(key);
    const auto historyId = row ? SharedRecording::Read(row->message.content).historyId : std::nullopt;
    if (!historyId) return;

    // Raised before the fetch so that the player cannot start anything else meanwhile; the
    // callback lowers it on failure alone.
    shell.dialogs.blocker.SetActive(true);
    const auto fetched = [this](const Error& error) {
        if (!error) return;
        shell.dialogs.blocker.SetActive(false);
        context.banners.ShowBanner({"Failed to fetch history", "فشل استرجاع التسجيل"});
    };
    context.users.history.FetchSentHistory(*historyId, {this, fetched});
}

}  // namespace tavlo
