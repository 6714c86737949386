#pragma once

#include "games/zamrok/rules/melds.h"

namespace tavlo {
class Random;
}

namespace tavlo::zamrok {

class ZamrokMatch;

// An empty seat is played at the lowest level, and the preference "diff" picks easy, medium or hard.
enum class Difficulty { idle, easy, fair, medium, hard };

// The decisions of a robot, each for the seat on turn.
class ZamrokAI {
public:
    ZamrokAI(Difficulty difficulty, Random& random) : difficulty(difficulty), random(random) {}

    // The vote on a deal: true to play it, false to ask for a new one.
    bool ShouldVoteRedeal(const ZamrokMatch& match);
    // Whether to take the pile's card, which must be there, instead of the deck's.
    bool ShouldDrawDropped(const ZamrokMatch& match) const;
    // The groups to lay now, their jokers still free.
    Melds Meld(const ZamrokMatch& match);
    CardId GetDiscard(const ZamrokMatch& match) const;

    // From medium up a robot plans: it keeps its melds together, and looks for more after each card that it adds.
    bool Plans() const { return difficulty >= Difficulty::medium; }

private:
    // The lower levels overlook a meld now and then.
    bool ShouldDoIt();
    int DiscardKey(const Cards& hand, CardId card) const;

    Difficulty difficulty;
    Random& random;
};

}  // namespace tavlo::zamrok
