#pragma once

#include "core/game_rules.h"

namespace tavlo::hearts {

class HeartsRules final : public GameRules {
public:
    const SettingTable& matchSettingNames(int mode) const override;
    bool ClockWise() const override { return true; }

    MatchPtr CreateMatch(const Value& node) const override;
    Action StartRound(const Match& match, Random& random) const override;
    bool IsLegal(const Match& match, const Action& action) const override;
    // The robot plays alike at every level, and for a human whose time ran out.
    Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const override;

    bool HasWon(Seat seat, const Match& match) const override;
    // A heartless win: the winner took no point in any hand. A quick hand does not count.
    bool IsSaimah(const Match& match) const override;
    int GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const override;

    QString leaderboard_comp() const override { return QStringLiteral("saimahs"); }
    QString weekly_comp() const override { return QStringLiteral("saimah"); }
};

}  // namespace tavlo::hearts
