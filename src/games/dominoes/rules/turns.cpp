/*
 * Decides whether the seat on turn may lay a tile or pass the opening, and builds a whole turn
 * from a play and the forced draws and passes after it.
 */
#include "games/dominoes/rules/turns.h"

#include <algorithm>

namespace tavlo::dominoes {

namespace {

constexpr std::size_t mostAutomaticActions = 100;

}  // namespace

bool CanLay(const DominoesMatch& match, Move move) {
    const Tiles& hand = match.tiles[match.turn];
    if (!Holds(hand, move.tile)) return false;
    const std::optional<Ends> ends = GetEnds(match.middles);
    return ends ? TileContains(ends->At(move.end), move.tile) : IsCardAllowedFirst(move.tile, hand);
}

// Only teams may do this, and not before some score is above 0.
bool CanPassOpening(const DominoesMatch& match) {
    return match.HasTeams() && match.middles.empty() && std::ranges::max(match.scores) > 0;
}

Turn PlayTurn(const DominoesMatch& match, Move move) {
    Turn turn(match);
    // Refers to the match inside `turn`, so the loop sees the state after each Apply.
    const auto& state = static_cast<const DominoesMatch&>(*turn.after);
    turn.Apply(Play(move.tile, move.end));
    // The count includes the play, so at most 100 draws or passes follow it.
    while (!state.RoundOver() && !CanPlay(state.middles, state.tiles[state.turn]) &&
           turn.actions.size() <= mostAutomaticActions)
        turn.Apply(DrawTile());
    return turn;
}

}  // namespace tavlo::dominoes
