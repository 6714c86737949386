#pragma once

#include <QString>

namespace tavlo {

// The realtime database's top-level nodes. Clients of different matchmaking versions never meet.
inline const QString matchmaking_version = QStringLiteral("10");
inline const QString r_col = "r" + matchmaking_version;  // Rooms.
inline const QString m_col = r_col;                      // Match writes go to the room's own node.
inline const QString c_col = "c" + matchmaking_version;  // Table communication.
inline const QString t_col = "t" + matchmaking_version;  // Tournaments.
inline const QString s_col = QStringLiteral("s");        // Each user's current table.
inline const QString o_col = QStringLiteral("o");        // Each user's online state.

// For each player.
inline constexpr int friends_limit = 5000;
inline constexpr int blocked_limit = 5000;
inline constexpr int chats_limit = 5000;
inline constexpr int history_limit = 5000;
inline constexpr int favorite_limit = 100;

inline constexpr int lobby_limit = 1000;       // Rooms in the lobby.
inline constexpr int doc_size_limit = 800;     // Messages in a chat.
inline constexpr int chat_summary_limit = 64;  // Characters of the last message in a conversation's summary.
inline constexpr int history_page_limit = 10;  // Matches on a page of the history.
inline constexpr int reward_hours = 24;        // From one daily prize to the next.
inline constexpr int rate_reminders = 10;      // Starts from one rating prompt to the next.
// The most seconds that the start-up overlay blocks the menu while an older handle is claimed.
inline constexpr double blocker_duration = 30.0;

}  // namespace tavlo
