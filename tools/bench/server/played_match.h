#pragma once

#include <memory>

#include "core/game_rules.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/value.h"

namespace tavlo::tools {

// One room's matches, played by robots in the seats and written as the game writes them, one after the other: once a
// match is over its players sit down again, and the last of them starts the next.
class PlayedMatch {
public:
    explicit PlayedMatch(std::uint64_t seed);

    struct Write {
        Seat writer;
        ValueMap update;
    };

    // The new room's node, dealt, with its host in the first seat.
    ValueMap Create(const QString& hostId, const ValueMap& hostEntry);
    // The others sit down in turn; the last one starts the match.
    ValueMap SitDown(Seat seat, const QString& id, const ValueMap& entry);
    bool Seated() const { return seated == seatCount; }

    // What the player whose turn it is writes next: his turn, with the hand's end, the next deal and the match's end
    // where it brings them, or, after a match, his seat again.
    Write Next();

private:
    ValueMap Play();
    ValueMap Stamped(ValueMap update);

    const GameRules& rules;
    Random random;
    Prefs prefs;
    PerSeat<std::pair<QString, ValueMap>> players;
    ValueMap snapshot;
    MatchPtr match;
    qint64 checksum = 0;
    int matches = 0;
    int seated = 0;
};

}  // namespace tavlo::tools
