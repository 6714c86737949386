/*
 * Finds who played what in the current trick, and settles on one card among several candidates.
 */
#include "games/whist/rules/robot/position.h"

namespace tavlo::whist {

Card Position::PlayedBy(Seat other) const {
    const int played = static_cast<int>(trick.size());
    // The leader sits `played` seats back. For seat 2 with two cards down that is seat 0, so seat
    // 1 has index 1 and seat 3 has index 3, which is not played yet.
    const int index = other.StepsFrom(seat.Next(-played));
    return index < played ? trick[index] : Card::None();
}

Card Position::BeatOrDuck(int value) const {
    return FirstOf({MinCardAbove(Mine(), Led(), trump, value), Lowest(Led())});
}

Card FirstOf(std::initializer_list<Card> choices) {
    const auto found = std::ranges::find_if(choices, &Card::IsValid);
    return found == choices.end() ? Card::None() : *found;
}

}  // namespace tavlo::whist
