/*
 * Checks the prize wheel from its parts up to the whole. The first tests take the geometry, the
 * clock text and the braking on their own, the next ones fill the sectors from given weights, and
 * the journeys spin in a running menu and compare the account before and after. Random numbers are
 * seeded in the tests of the parts; the first journey instead reads which sector came up and works
 * out the payment to expect from it.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "core/remote_settings.h"
#include "games/whist/rules/whist_rules.h"
#include "games/whist/whist_vars.h"
#include "journeys/harness/world.h"
#include "platform/base/settings.h"
#include "platform/base/virtual_clock.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

User Me(Player& player) { return *player.Game().account.myAccount(); }
// Reaches through the active menu, so it may be called only while the menu is showing.
PrizePage& Prize(Player& player) { return player.Game().scenes.Active<MenuController>()->prize; }

TEST(PrizeWheel, TheSectorUnderThePointerAndTheTimeLeft) {
    // Six sectors of 60 degrees, each centred on a multiple of 60: sector 0 runs from 330 over 0
    // up to just below 30. For 200 degrees, (200 + 30) / 60 is 3.83, hence sector 3; -10 is the
    // same as 350.
    for (const auto& [degrees, sector] : std::vector<std::pair<double, int>>{
             {0, 0}, {29.9, 0}, {30, 1}, {89.9, 1}, {329.9, 5}, {330, 0}, {359.9, 0}, {-10, 0}, {200, 3}}) {
        EXPECT_EQ(WheelMotion::SectorAt(degrees), sector) << degrees;
    }
    const Instant now = FromUnixMs(1'800'000'000'000);
    // The time left is 24 hours less the time gone, cut down to its largest whole unit: after 1 h
    // 20 min, 22 h 40 min remain and "22 Hr" is shown. A last prize that lies 48 hours ahead makes
    // 72 hours, or 3 days.
    for (const auto& [ago, shown] : std::vector<std::pair<Duration, QString>>{{23h + 59min + 30s, "0 Min"},
                                                                              {3h, "21 Hr"},
                                                                              {1h + 20min, "22 Hr"},
                                                                              {23h + 15min, "45 Min"},
                                                                              {-48h, "3 Days"}}) {
        EXPECT_EQ(PrizeClock::TimeLeft(now - std::chrono::duration_cast<std::chrono::milliseconds>(ago), now), shown);
    }
}

TEST(PrizeWheel, ASpinBrakesToAStopOnceInFourToEightSeconds) {
    VirtualClock clock;
    // The fixed seed gives the same eight spins in every run.
    Random random(3);
    WheelMotion motion(clock, random);
    std::vector<int> stops;
    QObject::connect(&motion, &WheelMotion::Stopped, [&](int sector) { stops.push_back(sector); });
    for (int spin = 0; spin < 8; ++spin) {
        motion.Reset();
        stops.clear();
        const Duration start = clock.Now();
        motion.SpinWheel();
        ASSERT_TRUE(clock.AdvanceUntil([&] { return !stops.empty(); }));
        // Accepts 4.3 to 8.5 seconds, measured on the virtual clock, so the test itself need not
        // take that long.
        EXPECT_NEAR(ToSeconds(clock.Now() - start), 6.4, 2.1);
        // The sector announced must be the one at the angle where the wheel rests, or the player
        // would be paid something else than the pointer shows.
        EXPECT_EQ(stops, std::vector{WheelMotion::SectorAt(motion.Angle())});
        clock.Advance(Seconds(10));
        // Ten more seconds after the stop would bring out a second signal.
        EXPECT_EQ(stops.size(), 1u);
        EXPECT_FALSE(motion.IsSpinning());
    }
}

// The weights of the eight small prizes, then of the ten large ones, each given by id.
std::vector<float> Weights(const std::map<QString, float>& given) {
    // Weights are matched to prizes by position alone, so this order has to be that of the wheel.
    // An id that is not in the list is dropped without a word, and a prize not given gets 0.
    const std::array ids{"coins_5",  "stars_5",  "coins_10",  "stars_10",  "coins_15",    "stars_15",
                         "coins_25", "stars_25", "coins_30",  "stars_30",  "coins_50",    "stars_50",
                         "coins_80", "stars_80", "coins_100", "stars_100", "random_item", "diamond"};
    std::vector<float> weights;
    for (const char* id : ids) weights.push_back(given.contains(id) ? given.at(id) : 0);
    return weights;
}

// Fills a wheel without any screen, from a seeded random source and a bare user. Tests change that
// user between draws to alter what the wheel may offer.
class WheelSetUp : public testing::Test {
protected:
    // The ids of the sectors, and their labels in English and Arabic, in sorted order.
    QStringList Draw(const std::map<QString, float>& weights) {
        prizes.InitializeWheel(Weights(weights), &me, vars, random);
        QStringList drawn;
        for (const WheelPrizes::Sector& sector : prizes.Sectors())
            drawn << sector.id + ' ' + sector.label.english + ' ' + sector.label.arabic;
        // Sorting makes the comparison independent of where on the wheel each prize landed.
        drawn.sort();
        return drawn;
    }

    const Settings settings;
    const whist::WhistRules rules;
    // Built from the two members above it, so it must be declared after them.
    const whist::WhistVars vars{rules, settings};
    Random random{7};
    User me;
    WheelPrizes prizes;
};

TEST_F(WheelSetUp, AllWeightsNoughtGiveTheFirstOfEachPool) {
    // One sector comes from the large prizes and five from the small. With nothing to weigh, each
    // takes the first of its pool: coins_30 and coins_5.
    EXPECT_EQ(Draw({}), QStringList({"coins_30 x30 x30", "coins_5 x5 x5", "coins_5 x5 x5", "coins_5 x5 x5",
                                     "coins_5 x5 x5", "coins_5 x5 x5"}));
}

TEST_F(WheelSetUp, StarsGrowWithTheRankAndAWonDiamondTurnsToCoins) {
    EXPECT_EQ(Draw({{"stars_5", 1}, {"diamond", 1}}).first(), "diamond Diamond ألماسة");
    // The id keeps the base amount while the label carries the one paid: 5 stars become 10 for a
    // player with none, and 1,000 for one with ten million and one.
    EXPECT_EQ(Draw({{"stars_5", 1}, {"diamond", 1}}).last(), "stars_5 x10 x10");
    me.stars = 10'000'001;
    me.unlockables = {"avrdiamond_color"};
    // With the avatar already unlocked, coins_500 stands in the diamond's place, though the
    // weights are unchanged.
    EXPECT_EQ(Draw({{"stars_5", 1}, {"diamond", 1}}),
              QStringList({"coins_500 x500 x500", "stars_5 x1,000 x1,000", "stars_5 x1,000 x1,000",
                           "stars_5 x1,000 x1,000", "stars_5 x1,000 x1,000", "stars_5 x1,000 x1,000"}));
}

TEST_F(WheelSetUp, ASpecialItemIsOneNotOwnedUpToFiveHundredCoinsElseCoins) {
    for (int draw = 0; draw < 20; ++draw) {
        // The pattern drops the five small sectors and leaves the large one. The blank after
        // coins_5 matters, as without it coins_50 or coins_500 would be dropped as well.
        const QString item =
            Draw({{"coins_5", 1}, {"random_item", 1}}).filter(QRegularExpression("^(?!coins_5 )")).value(0);
        ASSERT_TRUE(prizes.CommonPrize());
        const Mart& prize = *prizes.CommonPrize();
        EXPECT_TRUE(prize.GetStars() >= 1 && prize.GetStars() <= 500 && !prize.GetLocked()) << item.toStdString();
        const std::map<MartCategory, QString> kinds{{MartCategory::Theme, "theme"},
                                                    {MartCategory::Table, "table"},
                                                    {MartCategory::Avatar, "avatar"},
                                                    {MartCategory::Emoji, "emoji"}};
        // The first word of the sector's text is its id, which for an item is the name of its
        // kind.
        EXPECT_EQ(item.section(' ', 0, 0), kinds.at(prizes.CommonCategory()));
        // Counts the prize as owned before the next draw, so the choice narrows from draw to draw.
        me.purchases << prize.GetCodeName();
    }
    for (const MartCategory category :
         {MartCategory::Theme, MartCategory::Table, MartCategory::Avatar, MartCategory::Emoji}) {
        for (const Mart& item : vars.GetMarketPlaceItems(category)) me.purchases << item.GetCodeName();
    }
    // With every item owned, the sector falls back to 100 coins. It sorts first because 1 comes
    // before 5.
    EXPECT_EQ(Draw({{"coins_5", 1}, {"random_item", 1}}).first(), "coins_100 x100 x100");
    EXPECT_FALSE(prizes.CommonPrize());
}

TEST(PrizeJourney, ASpinPaysTheSectorUnderThePointerOnceAndTheNextComesADayLater) {
    World world;
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 100}, {"stars", 0}}});
    world.time.Wait(4);
    sam.Tap("Main/Prize");
    sam.WaitFor("Prize/spin");
    sam.SavePicture("rewards/wheel-before");
    const User before = Me(sam);

    sam.Tap("Prize/spin");
    EXPECT_FALSE(sam.Sees("Prize/spin"));
    // The id of the prize stays empty until the wheel stops, so it marks the end of the spin.
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Prize(sam).property("wonId").toString().isEmpty(); }, 12));
    sam.SavePicture("rewards/wheel-after");
    // Works the prize out again from the resting angle, apart from what the page itself says was
    // won.
    const int sector = WheelMotion::SectorAt(Prize(sam).property("angle").toDouble());
    const QVariantMap won = Prize(sam).property("sectors").toList().at(sector).toMap();
    EXPECT_EQ(Prize(sam).property("wonId"), won.value("id"));

    sam.WaitFor("PrizeWon/ok");
    sam.SavePicture("rewards/prize-won");
    const QString label = won.value("label").value<Text>().english;
    EXPECT_EQ(sam.Text("PrizeWon/prizeText"), label);
    world.time.Wait(2);
    const User after = Me(sam);
    const QString id = won.value("id").toString();
    // Turns a label such as "x1,000" into 1000 by dropping the x and the comma. Labels without a
    // number give 0, which does no harm, as the amount is used only for coins and stars.
    const qint64 amount = label.mid(1).remove(',').toLongLong();
    // Any other prize must leave the coins as they were, so an item won here is not charged for.
    EXPECT_EQ(after.coins - before.coins, id.startsWith("coins") ? amount : 0) << id.toStdString();
    EXPECT_EQ(after.stars - before.stars, id.startsWith("stars") ? amount : 0) << id.toStdString();
    // Only a market item shows as one.
    EXPECT_EQ(after.purchases.size() - before.purchases.size(), WheelPrizes::IsItem(id) ? 1 : 0) << id.toStdString();
    EXPECT_EQ(sam.Sees("PrizeWon/common"), WheelPrizes::IsItem(id)) << id.toStdString();
    EXPECT_EQ(after.unlockables.contains("avrdiamond_color"), id == "diamond") << id.toStdString();

    // The way back leads home, where the prize is a day away, over a restart too.
    sam.Back();
    sam.WaitFor("Main/bar");
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    // A few seconds of the day have gone, and 23 h 59 min is cut down to 23 hours.
    EXPECT_EQ(sam.Text("Main/Prize/note"), "23 Hr");
    sam.SavePicture("rewards/main-prize-shut");
    sam.Restart();
    world.time.Wait(4);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    // Leaves a little under ten minutes, hence "9 Min"; the ten minutes skipped next carry the
    // clock past the full day.
    world.time.Skip(23h + 50min);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    EXPECT_EQ(sam.Text("Main/Prize/note"), "9 Min");
    world.time.Skip(10min);
    EXPECT_TRUE(sam.CanTap("Main/Prize"));
    EXPECT_FALSE(sam.Sees("Main/Prize/note"));
}

TEST(PrizeJourney, TheDiamondUnlocksItsAvatarAndOnceWonIsCoins) {
    World world;
    Player& sam = world.Join({.handle = "Sam"});
    world.time.Wait(4);
    RemoteSettings remote = sam.Game().account.remote();
    // The diamond is the only large prize with a weight, so it is sure to be on the wheel.
    remote.prizeWheelProbabilities = Weights({{"coins_5", 1}, {"diamond", 1}});
    sam.Game().account.SetRemote(remote);
    // Finds a sector by its prize, as the wheel's order is not known beforehand; -1 means that the
    // prize is not on it.
    const auto sectorOf = [&](const QString& id) {
        const QVariantList sectors = Prize(sam).property("sectors").toList();
        for (int sector = 0; sector < std::ssize(sectors); ++sector) {
            if (sectors[sector].toMap().value("id") == id) return sector;
        }
        return -1;
    };

    sam.Tap("Main/Prize");
    sam.WaitFor("Prize/spin");
    // As if the wheel had stopped there.
    emit Prize(sam).motion.Stopped(sectorOf("diamond"));
    sam.WaitForText("A rare avatar was unlocked!");
    sam.WaitFor("PrizeWon/ok");
    EXPECT_EQ(sam.Text("PrizeWon/prizeText"), "Diamond");
    world.time.Wait(1);
    EXPECT_TRUE(Me(sam).unlockables.contains("avrdiamond_color"));
    sam.Tap("PrizeWon/ok");

    // A day has to pass before the wheel opens again, and the extra minute puts the clock clearly
    // beyond it.
    world.time.Skip(24h + 1min);
    sam.Tap("Main/Prize");
    sam.WaitFor("Prize/spin");
    EXPECT_EQ(sectorOf("diamond"), -1);
    // Stops here if the sector is not found, as -1 would otherwise be sent on as the place where
    // the wheel stopped.
    ASSERT_NE(sectorOf("coins_500"), -1);
    const int coins = Me(sam).coins;
    emit Prize(sam).motion.Stopped(sectorOf("coins_500"));
    world.time.Wait(2);
    EXPECT_EQ(Me(sam).coins, coins + 500);
}

TEST(PrizeJourney, NoWeightForTheSmallestPrizeOrALockedAccountKeepsThePrizeShut) {
    World world;
    Player& sam = world.Join({.handle = "Sam"});
    world.time.Wait(4);
    EXPECT_TRUE(sam.CanTap("Main/Prize"));
    AccountState& account = sam.Game().account;
    RemoteSettings remote = account.remote();
    // The first weight is that of coins_5, the smallest prize.
    remote.prizeWheelProbabilities.front() = 0;
    account.SetRemote(remote);
    world.time.Wait(1);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    // No note either, since the prize is shut for another reason than the daily wait.
    EXPECT_FALSE(sam.Sees("Main/Prize/note"));

    remote.prizeWheelProbabilities.front() = 20;
    account.SetRemote(remote);
    world.time.Wait(1);
    EXPECT_TRUE(sam.CanTap("Main/Prize"));
    account.FlagSuspicious();
    // The flag need not shut the button at once; the test allows it 31 seconds.
    world.time.Wait(31);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
}

TEST(PrizeJourney, WithoutANetworkTheWheelStaysShutAndThePrizeStaysDue) {
    World world;
    Player& lina = world.Join({.handle = "Lina", .culture = "ar_JO"});
    world.time.Wait(4);
    lina.device.SetReachable(false);
    lina.Tap("Main/Prize");
    lina.WaitForText("الرجاء التاكد من اتصال الشبكة");
    // A try that fails for want of a network must not start the day's wait.
    EXPECT_EQ(Me(lina).lastPrize, neverTime);
    lina.device.SetReachable(true);
    lina.Tap("Main/Prize");
    lina.WaitFor("Prize/spin");
    lina.SavePicture("rewards/wheel-before-arabic");
    lina.Tap("Prize/spin");
    // Twelve seconds leave room for a whole spin, which may take up to 8.5.
    lina.WaitFor("PrizeWon/ok", 12);
    lina.SavePicture("rewards/prize-won-arabic");
}

}  // namespace
}  // namespace tavlo
