#pragma once

#include <QObject>

#include <array>

#include "accounts/profile_reader.h"

namespace tavlo {

// The year's best players, as they stood when the game started.
class Leaderboards : public QObject {
    Q_OBJECT

public:
    enum class Board { Stars, Trophies, WeeklyFeat, WeeklyWins };

    Leaderboards(const AccountsContext& context, const ProfileReader& profiles)
        : context(context), profiles(profiles) {}

    // The document's stamp also becomes the menu's server time.
    void FetchLeaderboardCompact();

    // Best first.
    const std::vector<UserPtr>& Of(Board board) const { return leaderboards.at(static_cast<std::size_t>(board)); }
    // Among the first ten of any board. A short id will do.
    bool IsTopUser(const QString& userId) const;

signals:
    void Fetched();

private:
    void Read(const Value& fields);

    AccountsContext context;
    const ProfileReader& profiles;
    std::array<std::vector<UserPtr>, 4> leaderboards;
};

}  // namespace tavlo
