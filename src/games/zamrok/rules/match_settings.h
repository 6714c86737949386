#pragma once

#include "core/setting_table.h"

namespace tavlo::zamrok {

// The setting "scoringSystem", which is also the mode of a quick match.
enum class ScoringSystem { countCards, cardPoints, fifties };
inline constexpr int scoringSystemCount = 3;

// The setting "playerCount". The two codes above these are played as four single seats.
enum class PlayerCount { two, three, four, teams };

// The settings of a mode, in the order of the room key "g". Only the defaults differ from mode to mode.
const SettingTable& MatchSettingTable(ScoringSystem mode);

// Places in that table.
namespace item {
enum { scoringSystem, minMeld, jokers, cardSets, penalties, fixedMeld, playerCount, elimination, time };
}

// The last "elimination" that has a threshold. Older versions offered more.
inline constexpr int highestElimination = 3;

// The total at which a seat, or a team, is out. Throws for a setting outside 0 to 3.
int GetElim(ScoringSystem system, int setting, PlayerCount playerCount);

// The fewest card sets from which that many players can be dealt.
int MinCardSets(PlayerCount playerCount);

// What a match is played under.
struct MatchSettings {
    // Reads the room keys "g" and "h", and throws for values that no match can have.
    explicit MatchSettings(const Value& node);

    bool Teams() const { return playerCount == PlayerCount::teams; }
    int DealSize() const;
    // What a refused discard, or putting back the pile's card, costs.
    int PenaltyPoints() const;

    ScoringSystem gameMode;
    bool fifties;  // a seat may go out only after a fifty
    bool penalty;
    bool meldFixed;  // the minimum meld never rises
    bool quickHand;
    int minMeldInit;
    int jokerCount;  // in each card set
    int decks;
    PlayerCount playerCount;
    int elimination;
    int turnSeconds;
};

}  // namespace tavlo::zamrok
