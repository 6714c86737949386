/*
 * Unpacks the settings of a room into the values that a match is played under. Each scoring system
 * has a row of traits, which supplies the default minimum in the setting table, the penalty and
 * the elimination totals. The constructor unpacks the values by their place in the table, then
 * derives the rest from the scoring system and the player count.
 */
#include "games/zamrok/rules/match_settings.h"

#include <array>

#include "core/card.h"
#include "core/room_settings.h"
#include "platform/base/value.h"

namespace tavlo::zamrok {
namespace {

struct SystemTraits {
    int defaultMinMeld;
    int penaltyPoints;  // 0 where the system has no penalties
    std::array<int, 4> eliminations;
};

// The rows follow the order of ScoringSystem, as does the array of tables in MatchSettingTable.
const SystemTraits& TraitsOf(ScoringSystem system) {
    static constexpr std::array<SystemTraits, scoringSystemCount> traits{{
        {51, 3, {22, 31, 38, 45}},
        {75, 30, {150, 250, 350, 500}},
        {150, 0, {3, 5, 7, 10}},
    }};
    return traits.at(static_cast<std::size_t>(system));
}

// The first nine rows must stay in the order of the `item` enum, because the constructor finds its
// values by those places.
SettingTable MakeTable(ScoringSystem mode) {
    return {
        {"scoringSystem", 2, static_cast<int>(mode)},
        {"min_meld", 150, TraitsOf(mode).defaultMinMeld, 30, 120},
        {"jokers", 2, 2},
        {"card_sets", 4, 4, 1},
        {"penalties", 1, mode == ScoringSystem::fifties ? 0 : 1},
        {"fixed_meld", 1, 0},
        {"playerCount", 5, 0, 0, static_cast<int>(PlayerCount::teams)},
        {"elimination", 5, 1, 0, highestElimination},
        {"time", 120, 15, 5, 30},
        // Carried and read by no game; no page offers anything but 0 for them.
        {"random_seats", 1, 0, 0, 0},
        {"quick_hand", 1, 0, 0, 0},
    };
}

}  // namespace

const SettingTable& MatchSettingTable(ScoringSystem mode) {
    static const std::array tables{MakeTable(ScoringSystem::countCards), MakeTable(ScoringSystem::cardPoints),
                                   MakeTable(ScoringSystem::fifties)};
    return tables.at(static_cast<std::size_t>(mode));
}

int GetElim(ScoringSystem system, int setting, PlayerCount playerCount) {
    const auto& thresholds = TraitsOf(system).eliminations;
    if (setting < 0 || setting >= std::ssize(thresholds)) throw DecodeError("No such elimination setting");
    // A team's total is doubled: 250 for a single seat becomes 500.
    return thresholds[setting] * (playerCount == PlayerCount::teams ? 2 : 1);
}

// Relies on the enum's order. Teams and the two codes above them compare as at least four, so they
// need two sets as well.
int MinCardSets(PlayerCount playerCount) { return playerCount >= PlayerCount::four ? 2 : 1; }

MatchSettings::MatchSettings(const Value& node) {
    // The mode is itself among the values and not yet known. Any mode's table will do, since they
    // differ only in defaults.
    const std::vector<int> values = UnpackSettings(MatchSettingTable(ScoringSystem::countCards), node["g"]);
    gameMode = static_cast<ScoringSystem>(values[item::scoringSystem]);
    fifties = gameMode == ScoringSystem::fifties;
    // Fifties has no penalties, even if the room's setting asks for them.
    penalty = !fifties && values[item::penalties] == 1;
    meldFixed = values[item::fixedMeld] == 1;
    quickHand = RoomSettings::Unpack(node["h"]).quickHand;
    minMeldInit = values[item::minMeld];
    jokerCount = values[item::jokers];
    decks = values[item::cardSets];
    playerCount = static_cast<PlayerCount>(values[item::playerCount]);
    elimination = GetElim(gameMode, values[item::elimination], playerCount);
    turnSeconds = values[item::time];
    // Any point puts a seat out, so the first hand that is scored ends the match.
    if (quickHand) elimination = 1;
}

// Two sets with two jokers each make 2 * (52 + 2) = 108 cards.
int MatchSettings::DealSize() const { return decks * (cardsPerDeck + jokerCount); }

int MatchSettings::PenaltyPoints() const { return penalty ? TraitsOf(gameMode).penaltyPoints : 0; }

}  // namespace tavlo::zamrok
