#pragma once

#include <QStringList>

#include <optional>

#include "platform/base/value.h"

// The little that the server reads of a room.
namespace tavlo::server::room {

// What a seat ("p") holds besides a player's id.
inline constexpr QStringView freeSeat = u"";
inline constexpr QStringView excludedSeat = u" ";
inline constexpr QStringView robotSeat = u"robot";

// The highest "q" of a room that waits for players.
inline constexpr std::int64_t lastListed = 57;

bool IsGathering(const Value& room);
bool IsRunning(const Value& room);
bool IsFinished(const Value& room);
bool IsEmpty(const Value& room);
bool IsTournamentTable(const Value& room);
bool HasMember(const Value& room, const QString& userId);
// The host, or in the host's absence the first member.
bool HasMaster(const Value& room, const QString& userId);
QStringList SeatedUsers(const Value& room);
// Whether the user may speak and hear at the room's voice, and send its voice notices: he holds a seat there, is one of
// its members, his current table ("s") is that room, and the room allows voice. A seat stays its holder's while his
// match runs after he has gone, so the seat alone does not say that he is there.
bool MayTalk(const Value& room, const QString& roomId, const Value& currentTable, const QString& userId);
// Its "q" while the lobby may show it.
std::optional<std::int64_t> LobbyOrder(const Value& room);

}  // namespace tavlo::server::room
