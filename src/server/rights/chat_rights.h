#pragma once

#include "platform/base/value.h"

// Who may do what in "Chats".
namespace tavlo::server {

// A conversation's id is its two players' ids, joined by "_".
bool TakesPartIn(const QString& userId, const QString& chatId);
// For one who takes part.
bool MayChangeChat(const QString& userId, const Value& before, const Value& after);

}  // namespace tavlo::server
