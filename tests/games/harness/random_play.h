#pragma once

#include <functional>
#include <map>

#include "common/match_record.h"

namespace tavlo::harness {

// One way to play a game: its settings, its robots, and what the harness cannot know of it.
struct Trial {
    const GameRules& rules;
    tools::TableSettings settings;
    int diff = 0;
    int matches = 5;
    std::uint64_t seed = 1;
    // The game's own fields as text, so that states are compared in more than what `Match` holds.
    std::function<QString(const Match&)> describe;
    // Allows the action `index` of a robot's turn, which IsLegal refuses in the state `before` it.
    std::function<bool(const Match& before, const Actions& turn, std::size_t index)> excuse;
};

// The defaults of a mode, but for the named match settings and room settings. Throws for an unknown name.
tools::TableSettings SettingsWith(const GameRules& rules, std::map<QString, int> changes = {}, int mode = 0);

// Plays seeded robot matches, now and then with the substitute of an absent human or at an empty seat's level, and
// expects that
//  - every action is legal, and every match ends and has a winner;
//  - a turn leaves the match that it was made from as it was;
//  - a match rebuilt from the node equals the running one, and a replay gives the same summaries and scores;
//  - a node that has been tampered with either throws or gives a match that can be asked and played.
void ExpectSoundPlay(const Trial& trial);

}  // namespace tavlo::harness
