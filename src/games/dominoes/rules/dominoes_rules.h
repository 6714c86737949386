/*
 * Declares the dominoes version of GameRules, through which general code can deal, check moves,
 * run robots and settle results without knowing the game.
 */
#pragma once

#include "core/game_rules.h"

namespace tavlo::dominoes {

// Has no fields, so one object can serve many matches. Every method that takes a Match needs a
// DominoesMatch; any other makes the cast in AsDominoes throw std::bad_cast.
class DominoesRules final : public GameRules {
public:
    // The mode is ignored: each one has the same table.
    const SettingTable& matchSettingNames(int mode) const override;
    Value FourSeatSettings() const override;
    bool ClockWise() const override { return false; }

    MatchPtr CreateMatch(const Value& node) const override;
    Action StartRound(const Match& match, Random& random) const override;
    Action StartFirstRound(const Value& node, Random& random) const override;
    bool IsLegal(const Match& match, const Action& action) const override;
    // A seat that cannot lay a tile draws or passes, and whoever moved before it writes that for it.
    bool IsForced(const Match& match, const Action& action) const override;
    // `random` goes unused, so the same hand and line give the same move.
    Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const override;
    Seat GetRealTurn(const Match& match) const override;

    bool HasWon(Seat seat, const Match& match) const override;
    bool IsSaimah(const Match& match) const override;
    int GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const override;

    QString leaderboard_comp() const override { return QStringLiteral("saimahs"); }
    QString weekly_comp() const override { return QStringLiteral("saimah"); }
};

}  // namespace tavlo::dominoes
