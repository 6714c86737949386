#pragma once

#include "games/harness/random_play.h"
#include "games/harness/trick_fixtures.h"
#include "games/whist/rules/whist_match.h"
#include "games/whist/rules/whist_rules.h"

namespace tavlo::whist {

inline const WhistRules rules;

// A match with these finished hands behind it, in which seat 0 has just been dealt the first of `hands`.
inline WhistMatch Dealt(const QString& hands = {}, const std::vector<PerTeam>& finished = {},
                        const std::map<QString, int>& changes = {}) {
    std::vector<tools::HandRecord> records;
    Seat first(0);
    for (const PerTeam& scores : finished) {
        first = first.Next();
        records.push_back({.summary = Summary{first, scores}.Pack()});
    }
    const Actions deal{EncodeDeal(harness::OrderOf(hands))};
    return WhistMatch(tools::NodeOf(harness::SettingsWith(rules, changes), records, deal));
}

inline WhistMatch AfterCalls(WhistMatch match, const Calls& calls) {
    for (const int call : calls) match.UpdateWithAction(Bid(call));
    return match;
}

}  // namespace tavlo::whist
