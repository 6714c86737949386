/*
 * Checks how trophies are queued, shown and paid, on a virtual clock. The fixture joins a member
 * whose account holds one trophy of the catalogue and one that the catalogue lacks, and collects
 * each announced text in shown.
 */
#include "accounts/harness/accounts_test.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class AchievementsTest : public AccountsTest {
protected:
    AchievementsTest() {
        QObject::connect(&trophies, &AchievementsDatabase::TrophyDue,
                         [this](const Text& text) { shown << text.english; });
    }

    static TitleCatalogue Catalogue() {
        TitleCatalogue catalogue;
        for (const QString name : {"held", "acvc", "acvb", "acva"}) {
            catalogue.achievements.push_back({.desc = name, .codedName = name, .stars = 10, .trophyType = 1});
        }
        return catalogue;
    }

    Member& sam = Join({"Sam", {{"stars", 20'000}, {"achievements", ValueList{"held", "foreign"}}}, Catalogue()});
    // Points into the member's current run, so a test must not go on using it after a restart.
    AchievementsDatabase& trophies = sam->achievements;
    QStringList shown;
};

TEST_F(AchievementsTest, EachShowsInTurnAndPaysOnceThoughTheAccountLagsBehind) {
    // While paused the account hears no changes, so the repeated acvb has to be recognised without
    // its help.
    sam->session.OnApplicationPause(true);
    for (const char* name : {"held", "unknown", "acvb", "acvb", "acvc"}) trophies.NewAchievement(name);
    clock.Advance(Seconds(4.9));
    EXPECT_THAT(shown, ElementsAre("acvb"));
    clock.Advance(Seconds(0.2));
    EXPECT_THAT(shown, ElementsAre("acvb", "acvc"));

    trophies.NewAchievement("acvb");
    clock.Advance(Seconds(20));
    // Two trophies of 10, paid once each; the late third acvb adds nothing.
    EXPECT_EQ(Stored(sam)["coins"], 20);
    EXPECT_EQ(Stored(sam)["trophyCount"], 3);
}

TEST_F(AchievementsTest, RankTrophiesStopBelowTheRankAndADroppedOneCanBeEarnedAgain) {
    trophies.FixTrophies();
    Settle();
    trophies.DropQueue();
    clock.Advance(Seconds(20));
    EXPECT_THAT(sam.me()->achievements, ElementsAre("held", "foreign", "acvc"));

    trophies.FixTrophies();
    clock.Advance(Seconds(20));
    EXPECT_THAT(shown, ElementsAre("acvc", "acvb"));
    // acva is the one still missing, so leaving it out makes the set complete.
    EXPECT_FALSE(trophies.AllAchivs());
    EXPECT_TRUE(trophies.AllAchivs("acva"));
}

}  // namespace
}  // namespace tavlo
