#pragma once

#include "core/game_rules.h"

namespace tavlo::whist {

class WhistRules final : public GameRules {
public:
    const SettingTable& matchSettingNames(int mode) const override;
    bool ClockWise() const override { return true; }

    MatchPtr CreateMatch(const Value& node) const override;
    Action StartRound(const Match& match, Random& random) const override;
    bool IsLegal(const Match& match, const Action& action) const override;
    // The robot plays alike at every level. For a human whose time ran out it promises nothing: it passes.
    Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const override;

    // A seek wins the match; without one the higher total does, and team 1 wins a tie.
    bool HasWon(Seat seat, const Match& match) const override;
    // The match had a seek.
    bool IsSaimah(const Match& match) const override;
    int GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const override;

    QString leaderboard_comp() const override { return QStringLiteral("seeks"); }
    QString weekly_comp() const override { return QStringLiteral("seek"); }
};

}  // namespace tavlo::whist
