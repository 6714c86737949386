/*
 * Checks how the match settings depend on one another as a player changes them through Options,
 * with ZamrokVars supplying defaults, locks and ranges. The choices live in Prefs, which both work
 * on. The last test also packs them into a match and reads them back from there.
 */
#include <gtest/gtest.h>

#include "core/options.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/rules/zamrok_rules.h"
#include "games/zamrok/zamrok_vars.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"
#include "platform/base/value.h"
#include "support/printers.h"

namespace tavlo::zamrok {
namespace {

class ZamrokVarsTest : public testing::Test {
protected:
    // The body runs after all members are built, so the defaults are in prefs before a test makes
    // its first choice. The members are declared in the order in which they need one another.
    ZamrokVarsTest() { vars.SetPrefs(prefs); }

    const Settings settings;
    const ZamrokRules rules;
    const ZamrokVars vars{rules, settings};
    Prefs prefs;
    Options options{prefs, vars};
};

TEST_F(ZamrokVarsTest, DefaultsAreWrittenOnlyBeforeTheVersionFlag) {
    EXPECT_EQ(vars.GetPlayerCount(prefs), 2);
    prefs.SetInt("10.0.0", 1);
    // The value differs from the default of 2, so a second writing of the defaults would show.
    prefs.SetInt("playerCount", 0);
    vars.SetPrefs(prefs);
    EXPECT_EQ(vars.GetPlayerCount(prefs), 0);
}

TEST_F(ZamrokVarsTest, FiftiesFixesTheMeldAndDropsPenaltiesUntilAnotherSystemIsPicked) {
    options.Choose("penalties", 1);
    options.Choose("scoringSystem", 2, true);
    EXPECT_EQ(options.Get("min_meld"), 150);
    // While fifties is picked the slider shows no number, whatever value it is asked about.
    EXPECT_EQ(options.SliderText("min_meld", 120), "∞");
    EXPECT_EQ(options.Get("fixed_meld"), 1);
    for (const char* setting : {"min_meld", "fixed_meld", "penalties"}) EXPECT_TRUE(options.IsLocked(setting));

    options.Choose("scoringSystem", 1, true);
    EXPECT_EQ(options.Get("min_meld"), 75);
    EXPECT_EQ(options.Get("fixed_meld"), 0);
    // The penalties chosen at the start do not come back; leaving fifties only unlocks the
    // setting.
    EXPECT_EQ(options.Get("penalties"), 0);
    EXPECT_TRUE(options.IsLocked("fixed_meld"));
    EXPECT_FALSE(options.IsLocked("min_meld"));

    options.Choose("min_meld", 90);
    // With false, a notice about the scoring system leaves the player's threshold of 90 alone
    // instead of resetting it to 75.
    options.OnSettingChanged("scoringSystem", false);
    EXPECT_EQ(options.Get("min_meld"), 90);
}

TEST_F(ZamrokVarsTest, FourSeatsRaiseTheCardSetsToWhatTheyNeedAndFewerLetThemBe) {
    options.Choose("playerCount", 0, true);
    options.Choose("card_sets", 1);
    options.Choose("playerCount", 2, true);
    EXPECT_EQ(options.Get("card_sets"), 2);
    EXPECT_EQ(options.SliderRange("card_sets"), std::pair(2, 4));
    options.Choose("playerCount", 0, true);
    // Going back to fewer seats widens the range again but does not restore the earlier choice of
    // 1.
    EXPECT_EQ(options.Get("card_sets"), 2);
    EXPECT_EQ(options.SliderRange("card_sets"), std::pair(1, 4));
    EXPECT_EQ(options.SliderRange("music"), std::nullopt) << "not a match setting";
}

TEST_F(ZamrokVarsTest, TheSliderAndTheListingGiveTheSameThreshold) {
    options.Choose("scoringSystem", 1, true);
    options.Choose("playerCount", 3, true);
    options.Choose("elimination", 3);
    // Elimination is stored as a position on the slider, not as points. The slider turns 3 into
    // 1000 from the options, while the listing has only the packed match to work from, so both
    // must use the same scoring system.
    const Value packed = rules.PackMatchSettings(0, [&](const PackedSetting& item) { return options.Get(item.name); });
    const ValueMap node{{"g", packed}, {"h", 0}, {"c", 0}, {"m", 0}};

    EXPECT_EQ(options.SliderText("elimination", 3), "1000");
    EXPECT_EQ(vars.SetupMatchListing(ZamrokMatch(node)), (MatchListing{.score = 1000, .mode = 1}));
}

}  // namespace
}  // namespace tavlo::zamrok
