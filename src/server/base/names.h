#pragma once

#include "core/constants.h"

namespace tavlo::server {

namespace collections {
inline const QString users = QStringLiteral("Users");
inline const QString chats = QStringLiteral("Chats");
inline const QString histories = QStringLiteral("Histories");
inline const QString reports = QStringLiteral("Reports");
inline const QString deletedUsers = QStringLiteral("DeletedUsers");
inline const QString leaderboards = QStringLiteral("Leaderboards");
}  // namespace collections

// The top-level nodes of the realtime tree.
namespace roots {
inline const QString& rooms = r_col;
inline const QString& tableTalk = c_col;
inline const QString& tournaments = t_col;
inline const QString& online = o_col;
inline const QString& currentTable = s_col;
// The server's own notes, which no client may read or write.
inline const QString rosters = QStringLiteral("_rosters");
inline const QString ratings = QStringLiteral("_ratings");
// For each room, who has gone out of it and so may come back.
inline const QString departed = QStringLiteral("_departed");
inline const QString turns = QStringLiteral("_turns");
inline const QString hands = QStringLiteral("_hands");
}  // namespace roots

}  // namespace tavlo::server
