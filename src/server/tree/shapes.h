#pragma once

#include "platform/base/value.h"

// The forms of what players write where others have to read it. One bad entry would make a whole account, room or
// conversation unreadable.
namespace tavlo::server {

// Letters and digits.
bool IsPlainId(const QString& id);

bool IsShortMap(const Value& value);
// A short map with the status "w".
bool IsJoinRequest(const Value& value);
// A short map with the push token "k".
bool IsRegistration(const Value& value);
bool IsFriendRequest(const Value& value);
bool IsChatSummary(const Value& value);
bool IsChatMessage(const Value& value);
// Who held a seat, as a match's history notes it: a player's short map with his id "i", or a robot's id, which the
// replay reads alone, perhaps beside its short map.
bool IsSeatHolder(const Value& value);
// "i" and "n" of a room hold a value for some of the seats, as a list from seat 0 or a map by seat.
bool BySeat(const Value& value, bool (*fits)(const Value&));

// Whether an entry of "friendRequests" or "chatInfo" is about this user.
bool IsAbout(const Value& entry, const QString& userId);
// "friends" and "blockedPlayers" are each a list of ids or a map by id, depending on their age.
bool Lists(const Value& users, const QString& userId);

}  // namespace tavlo::server
