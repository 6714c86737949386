#pragma once

#include "core/game_rules.h"
#include "platform/base/value.h"

namespace tavlo::tools {

// What a finished match counts in its players' "Users", worked out from the title's rules and the profile's own
// reading of its figures, as a player's game would count it. `room` is the room as the finishing write stored it, and
// `at` the server's time at that commit, whose week the weekly maps take.
class MatchCount {
public:
    MatchCount(const GameRules& rules, const Value& room, Instant at, int leavePenalty);

    // The figures of an account that a count may change, in a form that compares: each counter (none reads as 0), each
    // of their maps of weeks without empty entries, and "playedWith".
    ValueMap Figures(const Value& account) const;
    // Those figures after the match, for one who held `seat` last: `present` whether the finishing write left him in
    // the room, `others` the entries of the other humans who held a seat last.
    ValueMap After(ValueMap figures, Seat seat, bool present, const ValueMap& others) const;

private:
    void Add(ValueMap& figures, const QString& counter, qint64 amount, bool weeklyToo) const;
    void AddStars(ValueMap& figures, qint64 step) const;

    const GameRules& rules;
    const MatchPtr match;
    const bool open;
    const bool special;
    const int leavePenalty;
    const QString specialWon;
    const QString specialLost;
    QString year;
    QString week;
};

// The first figure in which the two differ, for a message; empty where they agree.
QString Difference(const ValueMap& counted, const ValueMap& expected);

}  // namespace tavlo::tools
