#pragma once

#include <QObject>

#include <deque>

#include "accounts/accounts_context.h"
#include "platform/cloud/callback.h"

namespace tavlo {

// Writes the conversation summaries ("chatInfo") that drive the conversation list, the badges and the pop-ups.
class Inbox : public QObject {
public:
    explicit Inbox(const AccountsContext& context) : context(context) {}

    // Makes the text the last message on both sides, unread for the friend, who is then sent a push. A full list shows
    // its banner.
    void Announce(const QString& friendId, const QString& text, Done done = {});
    void ResetUnreadCount(const QString& friendId);

private:
    struct Announcement {
        QString friendId;
        QString text;
        Done done;
        int pauses = 0;
    };

    void AnnounceFirst();
    void Conclude(const Error& error);

    AccountsContext context;
    // One at a time, the first being under way. They all write the own document, so side by side they would use up
    // each other's retries, and an older text could land last.
    std::deque<Announcement> announcements;
};

}  // namespace tavlo
