#pragma once

#include <memory>

#include "core/game_rules.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/value.h"

namespace tavlo::tools {

// One room's match, played from its first deal to its end by robots in the seats, and written as the game writes it.
class PlayedMatch {
public:
    explicit PlayedMatch(std::uint64_t seed);

    // The new room's node, dealt, with its host in the first seat.
    ValueMap Create(const QString& hostId, const ValueMap& hostEntry);
    // A seat taken at the room; the last one starts the match.
    ValueMap SitDown(Seat seat, const QString& id, const ValueMap& entry);

    bool Over() const { return over; }
    // The seat on turn, whose holder writes the next move.
    Seat OnTurn() const { return match->turn; }
    // The next move, as that seat's player writes it: the hand's end, the next deal and the match's end with it.
    ValueMap Play();

private:
    ValueMap Stamped(ValueMap update);

    const GameRules& rules;
    Random random;
    Prefs prefs;
    ValueMap snapshot;
    MatchPtr match;
    qint64 checksum = 0;
    bool over = false;
};

}  // namespace tavlo::tools
