#pragma once

#include "server/rights/caller.h"

// Who may do what in "Chats".
namespace tavlo::server {

// A conversation's id is its two players' ids, joined by "_".
bool TakesPartIn(const QString& userId, const QString& chatId);
// For one who takes part. An invitation to a table is written only by a member of its room.
bool MayChangeChat(const Caller& writer, const Value& before, const Value& after);

// Whether the writer's conversation with the partner holds a message of the writer's.
bool HasSpokenTo(const Caller& writer, const QString& partnerId);

}  // namespace tavlo::server
