/*
 * Forwards dealing, legality and robot play to the real rules, while the questions about a match's
 * outcome are answered from plain fields. Those answers ignore the match they are given, so a test
 * can name a winner without playing to that result. The fields are read at each call, so a change
 * takes effect at once.
 */
#pragma once

#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "platform/base/value.h"

namespace tavlo {

// Dominoes, with verdicts and decoding that a test decides.
struct FakeRules : GameRules {
    const SettingTable& matchSettingNames(int mode) const override { return real.matchSettingNames(mode); }
    bool ClockWise() const override { return real.ClockWise(); }
    MatchPtr CreateMatch(const Value& node) const override {
        // Thrown before the real decoder runs. A node without the key "0" still goes through to
        // it.
        if (refusesDeals && node.AsMap().Contains("0")) throw DecodeError("the test refuses every deal");
        return real.CreateMatch(node);
    }
    Action StartRound(const Match& match, Random& random) const override { return real.StartRound(match, random); }
    bool IsLegal(const Match& match, const Action& action) const override { return real.IsLegal(match, action); }
    Turn RobotTurn(const Match& match, const RobotRequest& request, Random& random) const override {
        return real.RobotTurn(match, request, random);
    }

    bool HasWon(Seat seat, const Match&) const override { return seat == winner; }
    bool IsSaimah(const Match&) const override { return special; }
    // With the default winner, seat 0 gets 12 and the other seats get -7 each.
    int GetReceivedPoints(Seat seat, qint64, const Match&) const override { return seat == winner ? 12 : -7; }
    bool HasAbandoned(Seat seat) const override { return seat != stayedAway; }
    QString leaderboard_comp() const override { return "fifties"; }
    QString weekly_comp() const override { return "saimah"; }

    const GameRules& real = RulesOf(Project::Dominoes);
    Seat winner{0};
    bool special = false;
    // While this is None, each real seat differs from it and so counts as having abandoned.
    Seat stayedAway = Seat::None();  // Left, but not in a way that counts as abandoning.
    bool refusesDeals = false;       // A node that holds a hand does not decode.
};

}  // namespace tavlo
