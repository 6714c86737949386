/*
 * Checks that achievements are granted from the counts a player already has, once each, and that
 * the coins follow. The players join with prepared counts, some on the account and some in the
 * device's preferences; the tests then open the achievements page or answer a prompt, and read the
 * rows and the account. The waits in between matter, since pop-ups and account updates take world
 * time and a check made too early would see the old state.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "core/calendar.h"
#include "core/constants.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Returns a copy, so a value taken before a step can be compared with the account after it.
User Me(Player& player) { return *player.Game().account.myAccount(); }

TEST(AchievementsJourney, OpeningThePageGrantsWhatTheCountsHaveEarnedOneTrophyAtATime) {
    World world;
    // Three easy wins earn win_1_easy and win_3_easy but not win_10_easy, and four wins in a row
    // earn win_row_3 but not win_row_5. The acvc already held must bring no coins.
    Player& sam = world.Join({.handle = "Sam",
                              .account = {{"coins", 100}, {"winsRow", 4}, {"achievements", ValueList{"acvc"}}},
                              .prefs = {{"wins_easy", 3}}});
    world.time.Wait(4);
    sam.Tap("Main/Achievements");
    sam.WaitFor("Achievements/achievements/win_10_easy/progress");
    sam.SavePicture("rewards/achievements-en");

    EXPECT_EQ(sam.Text("Achievements/achievements/win_10_easy/progress"), "3/10");
    // A hidden one keeps its words until it is earned, but not its reward.
    sam.ScrollTo("Achievements/achievements", "Achievements/achievements/win_1_super/reward");
    EXPECT_EQ(sam.Text("Achievements/achievements/win_1_super/description"), "???");
    EXPECT_TRUE(sam.Sees("Achievements/achievements/win_1_super/reward"));
    // An earned one shows neither reward nor count.
    sam.ScrollTo("Achievements/achievements", "Achievements/achievements/acvc/description");
    EXPECT_FALSE(sam.Sees("Achievements/achievements/acvc/reward"));
    sam.ScrollTo("Achievements/achievements", "Achievements/achievements/win_row_5/progress");
    EXPECT_EQ(sam.Text("Achievements/achievements/win_row_5/progress"), "4/5");

    sam.WaitForText("Win 1 match against Easy", 2);
    sam.SavePicture("rewards/trophy-pop-up");
    // Long enough for all three trophies to come up one after another.
    world.time.Wait(15);
    // The open page follows the account: what was just recorded shows as earned.
    sam.ScrollTo("Achievements/achievements", "Achievements/achievements/win_1_easy/description");
    EXPECT_FALSE(sam.Sees("Achievements/achievements/win_1_easy/reward"));
    const User me = Me(sam);
    for (const char* earned : {"win_1_easy", "win_3_easy", "win_row_3"}) EXPECT_TRUE(me.achievements.contains(earned));
    EXPECT_FALSE(me.achievements.contains("win_10_easy"));
    // The 100 at the start and the rewards of the three new trophies: 145.
    EXPECT_EQ(me.coins, 100 + 5 + 10 + 30);
    const auto listed = sam.Game().users.achievements.GetAchivements().size();
    // Four are held by now, acvc and the three new ones, so the text ends in 4 and the number
    // listed.
    EXPECT_TRUE(sam.Text("Achievements/total").endsWith(QString("\n%1/%2").arg(me.achievements.size()).arg(listed)));

    // Nothing is granted twice.
    sam.Back();
    sam.Tap("Main/Achievements");
    world.time.Wait(10);
    EXPECT_EQ(Me(sam).coins, me.coins);
}

TEST(AchievementsJourney, TheArabicPageReadsFromTheRight) {
    World world;
    // Lina sets no language, only a culture, so the page has to take its direction from that.
    Player& lina = world.Join({.handle = "Lina", .culture = "ar_JO", .prefs = {{"wins_easy", 3}}});
    world.time.Wait(4);
    lina.Tap("Main/Achievements");
    lina.WaitFor("Achievements/achievements/win_10_easy/progress");
    lina.SavePicture("rewards/achievements-ar");
    const QRectF trophy = lina.Find("Achievements/achievements/win_10_easy/trophy").Bounds();
    // Mirrored, the trophy stands wholly to the right of the words: its left edge lies beyond
    // their right edge.
    EXPECT_GT(trophy.left(), lina.Find("Achievements/achievements/win_10_easy/description").Bounds().right());
}

// Whist counts its rows of wins and of seeks on the account, and its seeks of the day on the device.
TEST(AchievementsJourney, WhistCountsItsRowsAndItsSeeksOfTheDay) {
    World world(Project::Whist);
    Player& sam = world.Join({.handle = "Sam", .account = {{"winsRow", 4}, {"seeksRow", 1}}});
    world.time.Wait(4);
    // The day is taken from the server's time, in UTC and ISO form. Three keys that hold it count
    // as three seeks today.
    const QString today = UtcDate(sam.Game().rooms.time.GetServerTime()).toString(Qt::ISODate);
    for (const char* key : {"lastseeks_1", "lastseeks_2", "lastseeks_3"}) sam.prefs.SetString(key, today);
    QStringList granted;
    // Connected before the page is opened, as opening it is what queues the grants.
    QObject::connect(&sam.Game().users.achievements, &AchievementsDatabase::Queued, &sam.Game().users.achievements,
                     [&](const QString& codedName) { granted << codedName; });

    sam.Tap("Main/Achievements");
    const auto progress = [&](const QString& codedName) {
        const QString path = "Achievements/achievements/" + codedName + "/progress";
        sam.ScrollTo("Achievements/achievements", path);
        return sam.Text(path);
    };
    EXPECT_EQ(progress("acvwinrow5"), "4/5");
    EXPECT_EQ(progress("acvskrow2"), "1/2");
    EXPECT_EQ(progress("acvskday5"), "3/5");
    // Four wins in a row earn the step of 3, and three seeks today the steps of 2 and 3, while one
    // seek in a row earns nothing. The order in which they are queued is checked too.
    EXPECT_EQ(granted, (QStringList{"acvwinrow3", "acvskday2", "acvskday3"}));
}

// Nothing grants the placeholders, so only a document that holds them can be complete.
TEST(AchievementsJourney, APlayerWhoHoldsThemAllIsCongratulatedOnce) {
    World world;
    ValueList held;
    for (const Achievement& achievement : zamrok::Achievements()) {
        // Left out so that it is the one still to be earned: the account starts complete but for
        // it.
        if (achievement.codedName != "acvplat") held.push_back(achievement.codedName);
    }
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 0}, {"achievements", held}}});
    sam.WaitFor("FinalAchiv/ok", 4);
    sam.SavePicture("rewards/final-achievement");
    sam.WaitForText("Collect all the achievements", 2);
    sam.Tap("FinalAchiv/ok");
    world.time.Wait(5);
    EXPECT_TRUE(Me(sam).achievements.contains("acvplat"));
    // From 0 coins, so the whole sum is this one reward.
    EXPECT_EQ(Me(sam).coins, 2000);

    sam.Restart();
    world.time.Wait(4);
    EXPECT_FALSE(sam.Sees("FinalAchiv"));
}

TEST(AchievementsJourney, RatingTheAppEarnsItsAchievementOnce) {
    World world;
    Player& sam = world.Join({.handle = "Sam",
                              .account = {{"coins", 100}},
                              .prefs = {{"rate_reminder", rate_reminders}, {"signup_reminders", 100}},
                              .reminders = true});
    sam.WaitFor("Rate/yes", 4);
    sam.Tap("Rate/yes");
    sam.WaitForText("Rate the app", 2);
    EXPECT_EQ(sam.device.opened, std::vector{QUrl(sam.Game().s->android_link())});

    // Accepted again in the same run, before the account has it.
    sam.Game().scenes.Active<MenuController>()->prompts.RateUsOk();
    world.time.Wait(10);
    EXPECT_TRUE(Me(sam).achievements.contains("acvrate"));
    // The 100 at the start and one reward of 5; granting it for both acceptances would give 110.
    EXPECT_EQ(Me(sam).coins, 105);
    EXPECT_EQ(sam.prefs.GetInt("has_rated"), 1);
}

}  // namespace
}  // namespace tavlo
