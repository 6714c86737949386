/*
 * Builds the social services and ties them to the session's signals. A snapshot drives
 * notifications, the push token and friend presence, while a pause, a change of user id or the end
 * of the session's listeners stops presence.
 */
#include "accounts/social/social.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"

namespace tavlo {

// Members are built in the order the struct declares them. The sender and notifications take chats
// and inbox, and pushes takes notifications and links, so those must stay declared earlier.
Social::Social(UserManager& users, RoomController& rooms)
    : friends(users.context),
      presence(users.context),
      blocking(users.context),
      moderation(users.context, users.profiles, users.cache),
      chats(users.context),
      inbox(users.context),
      sender(users.context, chats, inbox),
      notifications(users.context, users.menu, users.cache, chats, inbox),
      links(users.context, users.title, rooms),
      pushes(users.context, users.session, users.writer, notifications, links) {
    const AccountSession* session = &users.session;
    QObject::connect(session, &AccountSession::SnapshotArrived, &notifications, [this] {
        // Goes before CheckUnread, which asks for the unread count to be reset, because a
        // conversation with a count of zero is not announced.
        notifications.CheckNotification();
        notifications.CheckUnread();
        pushes.GetToken();
        presence.ListenToFriendStatus();
    });
    QObject::connect(session, &AccountSession::Paused, &presence, &FriendPresence::StopListeningToFriendStatus);
    QObject::connect(&users.context.account, &AccountState::UserIdChanged, &presence,
                     &FriendPresence::StopListeningToFriendStatus);
    QObject::connect(session, &AccountSession::ListenersStopped, &presence, [this](bool stopChat) {
        presence.StopListeningToFriendStatus();
        if (stopChat) chats.StopListeners();
        pushes.StopListening();
    });
}

}  // namespace tavlo
