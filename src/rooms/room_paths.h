#pragma once

#include "core/constants.h"

namespace tavlo {

inline QString RoomPath(const QString& roomId) { return r_col + '/' + roomId; }
inline QString CommPath(const QString& roomId) { return c_col + '/' + roomId; }
inline QString TournamentPath(const QString& tournamentId) { return t_col + '/' + tournamentId; }
// Holds the id of the room that the user is at.
inline QString CurrentTablePath(const QString& userId) { return s_col + '/' + userId; }
// Holds true, or the time at which the user was last connected.
inline QString OnlinePath(const QString& userId) { return o_col + '/' + userId; }

}  // namespace tavlo
