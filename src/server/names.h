#pragma once

#include <QString>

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
inline const QString rooms = QStringLiteral("r10");
inline const QString tableTalk = QStringLiteral("c10");
inline const QString tournaments = QStringLiteral("t10");
inline const QString online = QStringLiteral("o");
inline const QString currentTable = QStringLiteral("s");
// The server's own notes, which no client may read or write.
inline const QString rosters = QStringLiteral("_rosters");
inline const QString finishes = QStringLiteral("_finishes");
}  // namespace roots

}  // namespace tavlo::server
