#pragma once

#include "rooms/room.h"

namespace tavlo {

// One table of a tournament's round.
struct TournamentMatch {
    // A table that the server has not made yet.
    TournamentMatch() = default;
    TournamentMatch(QString roomId, const ValueMap& node, const std::vector<UserPtr>& registered);

    QString id;
    SeatedUsers seats;
    bool played = false;
    int winner = 0;  // The team: 0 for seats 0 and 2.
    std::vector<int> scores{0, 0};
};

// A knockout of four-seat tables, decoded from the node that the server keeps.
class Tournament {
public:
    enum class Stage { Announced, Registering, Closed, Running, Ended };

    // Throws when the node cannot be decoded. `now` stands in for a missing creation time.
    Tournament(QString id, const ValueMap& node, Instant now);

    static bool IsValid(const QString& id, const Value& node);

    // `now` is the calibrated time.
    Stage State(Instant now) const;
    bool IsRegistered(const QString& userId) const;

    QString id;
    QString name;
    QString host;
    qint64 c = 0;
    int type = 0;
    int minRank = 0;
    int maxPlayers = 0;
    int fee = 0;
    bool spectating = false;
    std::map<QString, qint64> rewards;
    std::vector<UserPtr> users;

    bool ended = false;
    int currentRound = -1;
    int totalRounds = 0;
    std::vector<std::vector<TournamentMatch>> rounds;

    Instant createdAt;
    Instant opensAt;
    Instant deadlineAt;
    Instant nextRoundAt;       // Instant::min() once it has ended.
    qint64 roundDuration = 0;  // In minutes.
    std::vector<Instant> roundTimes;

private:
    void ReadRounds(const ValueMap& node);
    void ReadTimes(const ValueMap& node, Instant now);
};

using TournamentPtr = std::shared_ptr<const Tournament>;

}  // namespace tavlo
