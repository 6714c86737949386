#pragma once

#include <QObject>

#include <optional>

#include "accounts/profile_reader.h"
#include "core/texts/text.h"

namespace tavlo {

class Chats;
class Inbox;
class LoadedMenu;
class UserCache;
struct ChatSummary;
struct FriendRequest;

// What a pop-up tells of a message or a friend request. Its texts are plain, as another player typed them.
struct ChatNotice {
    enum class Type { Message, Request };

    Type type = Type::Message;
    QString otherID;
    int avatar = 0;
    QString username;
    Text content;
    Instant sentAt;
};

// Decides which message or request deserves a pop-up, and where a tap on one leads.
class Notifications : public QObject {
    Q_OBJECT

public:
    Notifications(const AccountsContext& context, const LoadedMenu& menu, UserCache& cache, const Chats& chats,
                  Inbox& inbox)
        : context(context), menu(menu), cache(cache), chats(chats), inbox(inbox) {}

    // At each snapshot: announces the newest unread conversation or request, once.
    void CheckNotification();
    // At each snapshot: what arrives in the conversation on screen counts as read.
    void CheckUnread();

    // While the splash is shown the latest notice is saved, not announced.
    void HoldBack(bool hold) { holding = hold; }
    void ShowSavedNotif();

    // Whether the menu is there, and free to go where a pop-up or a push leads.
    bool MayNavigate() const;
    // For a tap on the pop-up, which may outlast the menu.
    void Open(const ChatNotice& notice);
    // Looks up a player who is no friend first. Opens nothing when there is none.
    void OpenChat(const QString& userId);

signals:
    // The moment for the sound, which plays even when no pop-up follows.
    void Arrived();
    void PopupDue(const tavlo::ChatNotice& notice);
    void ChatWanted(const tavlo::UserPtr& user);
    // The friends page, on its requests tab.
    void RequestsWanted();

private:
    void ShowChatNotification(const ChatSummary& summary);
    void ShowRequestNotification(const FriendRequest& request);
    void ShowOrSave(ChatNotice notice);
    void ChatNotifcation(const ChatNotice& notice);
    bool IsOnScreen(const QString& friendId) const;
    UserPtr FindFriend(const QString& userId) const;
    void NameAfterFriend(ChatNotice& notice) const;

    AccountsContext context;
    const LoadedMenu& menu;
    UserCache& cache;
    const Chats& chats;
    Inbox& inbox;
    Instant lastNotified = neverTime;
    bool holding = false;
    std::optional<ChatNotice> savedNotif;
};

}  // namespace tavlo
