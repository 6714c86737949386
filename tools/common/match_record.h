#pragma once

#include <functional>
#include <span>

#include "core/game_rules.h"
#include "platform/base/value.h"

namespace tavlo::tools {

// The packed match settings and room settings.
struct TableSettings {
    qint64 g = 0;
    qint64 h = 0;

    static TableSettings Defaults(const GameRules& rules);
    bool operator==(const TableSettings&) const = default;
};

struct HandRecord {
    Actions actions;  // The deal first.
    qint64 summary = 0;

    bool operator==(const HandRecord&) const = default;
};

// A whole match, with every action of every hand.
struct MatchRecord {
    TableSettings settings;
    std::vector<HandRecord> hands;
    std::vector<int> scores;

    bool operator==(const MatchRecord&) const = default;
};

// The room node of a first match that has these hands behind it and these actions in its current hand.
ValueMap NodeOf(TableSettings settings, std::span<const HandRecord> finished, std::span<const Action> current);

// Plays the turn of the seat on turn. `soFar` ends with the hand in progress.
using Player = std::function<Turn(const Match& match, const MatchRecord& soFar)>;

// Plays from the first deal to the end of the match, as a table would. Throws when the match does not end.
MatchRecord PlayMatch(const GameRules& rules, TableSettings settings, Random& random, const Player& player);
MatchRecord PlayRobotMatch(const GameRules& rules, TableSettings settings, Random& random, int diff);

// Works the summaries and scores out anew from the settings and actions. Throws when these do not decode, or when a
// hand or the match does not end exactly at its last action.
MatchRecord ReplayMatch(const GameRules& rules, const MatchRecord& recorded);

}  // namespace tavlo::tools
