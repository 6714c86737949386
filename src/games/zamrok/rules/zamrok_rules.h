/*
 * Declares the Zamrok side of GameRules, from packing a mode's settings and creating a match to
 * judging actions, choosing robot turns and scoring the result. The class has no fields: each
 * answer rests on the match, settings or random source passed in, so a ZamrokRules can be made on
 * the spot where one is needed.
 */
#pragma once

#include "core/game_rules.h"

namespace tavlo::zamrok {

class ZamrokMatch;

// Each card set is shuffled on its own, and they are dealt one after the other.
Action DealHand(const ZamrokMatch& match, Random& random);

class ZamrokRules final : public GameRules {
public:
    int gameModeCount() const override;
    const SettingTable& matchSettingNames(int mode) const override;
    Value PackMatchSettings(int mode, const SettingSource& valueOf) const override;
    std::pair<int, int> OfferedRange(const PackedSetting& setting, const SettingSource& chosen) const override;
    Value FourSeatSettings() const override;
    bool ClockWise() const override { return false; }

    MatchPtr CreateMatch(const Value& node) const override;
    // The match comes in as const, so the start of a round is handed back as an action and not
    // carried out on the match here.
    Action StartRound(const Match& match, Random& random) const override;
    bool IsLegal(const Match& match, const Action& action) const override;
    Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const override;
    Seat GetRealTurn(const Match& match) const override;

    bool HasWon(Seat seat, const Match& match) const override;
    bool IsSaimah(const Match& match) const override;
    int GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const override;

    QString leaderboard_comp() const override { return QStringLiteral("fifties"); }
    QString weekly_comp() const override { return QStringLiteral("saimah"); }
};

}  // namespace tavlo::zamrok
