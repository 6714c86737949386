/*
 * Builds dominoes matches for tests out of plain tile codes. NodeFor makes the node of a fresh
 * match with its settings, and Position lays hands, line and deck straight onto such a match
 * without playing any turn.
 */
#pragma once

#include "games/dominoes/rules/dominoes_match.h"
#include "games/dominoes/rules/dominoes_rules.h"
#include "games/harness/random_play.h"

namespace tavlo::dominoes {

using Codes = std::vector<int>;

inline Tiles TilesOf(const Codes& codes) { return Tiles(codes.begin(), codes.end()); }

inline ValueMap NodeFor(int players, std::map<QString, int> settings = {}) {
    // Kept as the players beyond two, so three players give 1; it replaces any playerCount passed
    // in.
    settings["playerCount"] = players - 2;
    return tools::NodeOf(harness::SettingsWith(DominoesRules(), settings), {}, {});
}

// A hand in progress, with seat 0 on turn unless another is named.
inline DominoesMatch Position(int players, const std::array<Codes, seatCount>& hands, const Codes& line,
                              const Codes& deck = {}, int turn = 0) {
    DominoesMatch match(NodeFor(players));
    match.turn = Seat(turn);
    std::ranges::transform(hands, match.tiles.begin(), TilesOf);
    match.middles = TilesOf(line);
    match.deck = TilesOf(deck);
    return match;
}

}  // namespace tavlo::dominoes
