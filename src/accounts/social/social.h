#pragma once

#include "accounts/social/blocking.h"
#include "accounts/social/chat_sender.h"
#include "accounts/social/chats.h"
#include "accounts/social/friend_presence.h"
#include "accounts/social/friends.h"
#include "accounts/social/inbox.h"
#include "accounts/social/links.h"
#include "accounts/social/moderation.h"
#include "accounts/social/notifications.h"
#include "accounts/social/pushes.h"

namespace tavlo {

class RoomController;
class UserManager;

// How players reach each other away from a table. It only owns: hand a class the service that it needs.
struct Social {
    Social(UserManager& users, RoomController& rooms);

    Friends friends;
    FriendPresence presence;
    Blocking blocking;
    Moderation moderation;
    Chats chats;
    Inbox inbox;
    ChatSender sender;
    Notifications notifications;
    Links links;
    Pushes pushes;
};

}  // namespace tavlo
