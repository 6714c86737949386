/*
 * Runs the shared random-play harness over dominoes, for three values of the player count and four
 * sets of changed settings, and lends it a description of the fields that the general match type
 * lacks.
 */
#include "games/harness/random_play.h"

#include <gtest/gtest.h>

#include "games/dominoes/rules/dominoes_match.h"
#include "games/dominoes/rules/dominoes_rules.h"

namespace tavlo::dominoes {
namespace {

QString Describe(const Match& match) {
    // The cast to a reference throws if the match is of another type. Hands keep their seat order,
    // so a tile in the wrong hand changes the text.
    const auto& state = dynamic_cast<const DominoesMatch&>(match);
    QStringList piles{JoinCodes(state.middles), JoinCodes(state.deck)};
    for (const Tiles& hand : state.tiles) piles << JoinCodes(hand);
    return piles.join(" | ");
}

TEST(DominoesRandomPlay, EveryTableIsSound) {
    const DominoesRules rules;
    const std::map<QString, int> variants[] = {
        {}, {{"score_limit", 1}, {"blank_score", 1}, {"hand_limit", 26}}, {{"hand_limit", 1}}, {{"quick_hand", 1}}};
    // Each combination gets its own seed, 1 to 12, which the harness names in its trace.
    std::uint64_t seed = 0;
    for (int players = 0; players <= 2; ++players) {
        // The copy leaves the const variants untouched while the player count is added.
        for (auto changes : variants) {
            changes["playerCount"] = players;
            harness::ExpectSoundPlay({.rules = rules,
                                      .settings = harness::SettingsWith(rules, changes),
                                      .matches = 15,
                                      .seed = ++seed,
                                      .describe = Describe});
        }
    }
}

}  // namespace
}  // namespace tavlo::dominoes
