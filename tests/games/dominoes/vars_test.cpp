/*
 * Follows the dominoes settings from the stored preferences through the options to the packed
 * match and its lobby listing, and checks that both displays agree.
 */
#include <gtest/gtest.h>

#include "core/options.h"
#include "games/dominoes/dominoes_vars.h"
#include "games/dominoes/rules/dominoes_match.h"
#include "games/dominoes/rules/dominoes_rules.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"
#include "platform/base/value.h"
#include "support/printers.h"

namespace tavlo::dominoes {
namespace {

TEST(DominoesVars, TheFirstSettingsReadTheSameOnTheSlidersAndInTheLobby) {
    const Settings settings;
    const DominoesRules rules;
    const DominoesVars vars(rules, settings);
    Prefs prefs;
    Options options(prefs, vars);
    // Fills in the first settings, so it has to come before the options are read for packing.
    vars.SetPrefs(prefs);

    // The match is packed from what the options hold, so the listing and the sliders are compared
    // on the same values. No hand limit is 0 in the listing and an infinity sign on the slider.
    const Value packed = rules.PackMatchSettings(0, [&](const PackedSetting& item) { return options.Get(item.name); });
    const ValueMap node{{"g", packed}, {"h", 0}, {"c", 0}, {"m", 0}};
    EXPECT_EQ(vars.SetupMatchListing(DominoesMatch(node)), MatchListing::ScoreAndHands(101, 0));
    EXPECT_EQ(options.SliderText("score_limit", options.Get("score_limit")), "101");
    EXPECT_EQ(options.SliderText("hand_limit", options.Get("hand_limit")), "∞");

    options.Choose("hand_limit", 5);
    // With this key set, a second SetPrefs must leave the chosen limit of 5 alone.
    prefs.SetInt("10.0.0", 1);
    vars.SetPrefs(prefs);
    EXPECT_EQ(options.SliderText("hand_limit", options.Get("hand_limit")), "5");
}

}  // namespace
}  // namespace tavlo::dominoes
