#pragma once

#include <optional>
#include <vector>

#include "core/calendar.h"
#include "platform/base/value.h"

// The two lists that other players write into a "Users" document. Reading never throws: whatever is missing or damaged
// takes its default.
namespace tavlo {

struct User;

// An entry of "friendRequests".
struct FriendRequest {
    static FriendRequest Read(const ValueMap& entry);
    static ValueMap EntryFrom(const User& sender, Instant now);

    QString otherID;
    QString username;
    int avatar = 0;
    qint64 marks = 0;
    qint64 stars = 0;
    Instant timeSent = neverTime;
    // As stored, since it can only be removed by value.
    ValueMap entry;
};

// An entry of "chatInfo".
struct ChatSummary {
    static ChatSummary Read(const ValueMap& entry);

    QString otherID;
    QString lastMessage;
    Instant lastMessageTime = neverTime;
    int unreadCount = 0;
    // Known only when the other player wrote last.
    QString username;
    int avatar = 0;
};

// In stored order.
std::vector<FriendRequest> RequestsOf(const User& user);
std::vector<ChatSummary> SummariesOf(const User& user);
std::optional<ChatSummary> SummaryWith(const User& user, const QString& otherId);

// A document's "chatInfo"; empty when it has none.
ValueList ChatInfoOf(const Value& fields);
// The end of the list when no entry is about that player.
ValueList::iterator FindEntryAbout(ValueList& entries, const QString& otherId);

}  // namespace tavlo
