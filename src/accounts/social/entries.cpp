/*
 * Turns the entries stored in a user's "friendRequests" and "chatInfo" into FriendRequest and
 * ChatSummary values, and builds the map of a new request. Single fields are read through the
 * lenient helpers, so a damaged one takes its default and the rest of the list still loads.
 * RequestsOf and SummariesOf share ReadAll, while ChatInfoOf and FindEntryAbout hand out the raw
 * stored values, for callers that write an entry back or remove it by value.
 */
#include "accounts/social/entries.h"

#include <algorithm>

#include "accounts/social/lenient.h"
#include "core/legacy_avatars.h"
#include "core/user.h"

namespace tavlo {
namespace {

using namespace lenient;

// A stored text that the dictionary knows is replaced by its translation and anything else passes
// through unchanged; what is then not a number gives 0.
int AvatarOf(const Value& stored) { return IntOf(avatarTranslationDict().Get(TextOf(stored), stored)); }

template <typename Entry>
std::vector<Entry> ReadAll(const std::vector<ValueMap>& stored) {
    std::vector<Entry> entries;
    for (const ValueMap& map : stored) {
        Entry entry = Entry::Read(map);
        // Without an id there is no player to answer or to open a chat with, so the entry is
        // dropped.
        if (!entry.otherID.isEmpty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

FriendRequest FriendRequest::Read(const ValueMap& entry) {
    return {.otherID = TextOf(entry.Get("otherID")),
            .username = TextOf(entry.Get("username")),
            .avatar = AvatarOf(entry.Get("avatar")),
            .marks = IntOf(entry.Get("p")),
            .stars = IntOf(entry.Get("s")),
            .timeSent = InstantOf(entry.Get("timeSent")),
            .entry = entry};
}

ValueMap FriendRequest::EntryFrom(const User& sender, Instant now) {
    return {{"otherID", sender.id}, {"username", sender.handle},       {"avatar", sender.avatar},
            {"timeSent", now},      {"p", sender.ShortDict().At("p")}, {"s", sender.stars}};
}

ChatSummary ChatSummary::Read(const ValueMap& entry) {
    return {.otherID = TextOf(entry.Get("otherID")),
            .lastMessage = TextOf(entry.Get("lastMessage")),
            .lastMessageTime = InstantOf(entry.Get("lastMessageTime")),
            .unreadCount = IntOf(entry.Get("unreadCount")),
            .username = TextOf(entry.Get("username", "Player")),
            .avatar = IntOf(entry.Get("avatar"))};
}

std::vector<FriendRequest> RequestsOf(const User& user) { return ReadAll<FriendRequest>(user.friendRequests); }

std::vector<ChatSummary> SummariesOf(const User& user) { return ReadAll<ChatSummary>(user.chatInfo); }

std::optional<ChatSummary> SummaryWith(const User& user, const QString& otherId) {
    for (const ValueMap& entry : user.chatInfo) {
        if (entry.Get("otherID") == otherId) return ChatSummary::Read(entry);
    }
    return std::nullopt;
}

ValueList ChatInfoOf(const Value& fields) { return ListOf(fields["chatInfo"]); }

// The iterator points into the caller's list, so it is good only while that list lives and is not
// resized.
ValueList::iterator FindEntryAbout(ValueList& entries, const QString& otherId) {
    return std::ranges::find_if(entries, [&](const Value& entry) { return entry["otherID"] == otherId; });
}

}  // namespace tavlo
