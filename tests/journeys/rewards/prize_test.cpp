#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

User Me(Player& player) { return *player.Game().account.myAccount(); }
PrizePage& Prize(Player& player) { return player.Game().scenes.Active<MenuController>()->prize; }

TEST(PrizeWheel, TheSectorUnderThePointerAndTheTimeLeft) {
    for (const auto& [degrees, sector] : std::vector<std::pair<double, int>>{
             {0, 0}, {29.9, 0}, {30, 1}, {89.9, 1}, {329.9, 5}, {330, 0}, {359.9, 0}, {-10, 0}, {200, 3}}) {
        EXPECT_EQ(PrizePage::SectorAt(degrees), sector) << degrees;
    }
    const Instant now = FromUnixMs(1'800'000'000'000);
    for (const auto& [ago, shown] : std::vector<std::pair<Duration, QString>>{{23h + 59min + 30s, "0 Min"},
                                                                              {3h, "21 Hr"},
                                                                              {1h + 20min, "22 Hr"},
                                                                              {23h + 15min, "45 Min"},
                                                                              {-48h, "3 Days"}}) {
        EXPECT_EQ(PrizePage::TimeLeft(now - std::chrono::duration_cast<std::chrono::milliseconds>(ago), now), shown);
    }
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
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Prize(sam).property("wonId").toString().isEmpty(); }, 12));
    sam.SavePicture("rewards/wheel-after");
    const int sector = PrizePage::SectorAt(Prize(sam).property("angle").toDouble());
    const QVariantMap won = Prize(sam).property("sectors").toList().at(sector).toMap();
    EXPECT_EQ(Prize(sam).property("wonId"), won.value("id"));

    sam.WaitFor("PrizeWon/ok");
    sam.SavePicture("rewards/prize-won");
    const QString label = won.value("label").value<Text>().english;
    EXPECT_EQ(sam.Text("PrizeWon/prizeText"), label);
    world.time.Wait(2);
    const User after = Me(sam);
    const QString id = won.value("id").toString();
    const qint64 amount = label.mid(1).remove(',').toLongLong();
    EXPECT_EQ(after.coins - before.coins, id.startsWith("coins") ? amount : 0) << id.toStdString();
    EXPECT_EQ(after.stars - before.stars, id.startsWith("stars") ? amount : 0) << id.toStdString();
    EXPECT_EQ(after.purchases.size() - before.purchases.size(),
              id.startsWith("coins") || id.startsWith("stars") ? 0 : 1)
        << id.toStdString();

    // The way back leads home, where the prize is a day away, over a restart too.
    sam.Back();
    sam.WaitFor("Main/bar");
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    EXPECT_EQ(sam.Text("Main/Prize/note"), "23 Hr");
    sam.SavePicture("rewards/main-prize-shut");
    sam.Restart();
    world.time.Wait(4);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    world.time.Skip(23h + 50min);
    EXPECT_FALSE(sam.CanTap("Main/Prize"));
    EXPECT_EQ(sam.Text("Main/Prize/note"), "9 Min");
    world.time.Skip(10min);
    EXPECT_TRUE(sam.CanTap("Main/Prize"));
    EXPECT_FALSE(sam.Sees("Main/Prize/note"));
}

TEST(PrizeJourney, WithoutANetworkTheWheelStaysShutAndThePrizeStaysDue) {
    World world;
    Player& lina = world.Join({.handle = "Lina", .culture = "ar_JO"});
    world.time.Wait(4);
    lina.device.SetReachable(false);
    lina.Tap("Main/Prize");
    lina.WaitForText("الرجاء التاكد من اتصال الشبكة");
    EXPECT_EQ(Me(lina).lastPrize, neverTime);
    lina.device.SetReachable(true);
    lina.Tap("Main/Prize");
    lina.WaitFor("Prize/spin");
    lina.SavePicture("rewards/wheel-before-arabic");
    lina.Tap("Prize/spin");
    lina.WaitFor("PrizeWon/ok", 12);
    lina.SavePicture("rewards/prize-won-arabic");
}

}  // namespace
}  // namespace tavlo
