#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// The tabs of the shop in a title that sells no music.
enum Tab { Themes, Cards, Tables, Avatars, Emoji };

class MarketJourney : public testing::Test {
protected:
    static User Me(Player& player) { return *player.Game().account.myAccount(); }
    static MenuController& Menu(Player& player) { return *player.Game().scenes.Active<MenuController>(); }

    void Browse(Tab tab) {
        sam.Tap(QString("Mart/tabs/%1").arg(tab));
        world.time.Wait(0.5);
    }
    // Taps the button of the card with this number, and waits for the answer.
    void Take(int icon) {
        sam.Tap(QString("Mart/cards/%1/button").arg(icon));
        world.time.Wait(1);
    }
    QString Button(int icon) { return sam.Text(QString("Mart/cards/%1/button").arg(icon)); }

    World world;
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 700}}});
};

TEST_F(MarketJourney, WhatIsBoughtIsInUseAtOnceAndKeptOverARestart) {
    world.time.Wait(4);
    sam.Tap("Main/Shop");
    sam.WaitFor("Mart/cards/28/button");
    sam.SavePicture("rewards/shop-themes");

    // Two taps before the answer comes cost the price once.
    sam.Tap("Mart/cards/28/button");
    sam.Tap("Mart/cards/28/button");
    world.time.Wait(1);
    EXPECT_EQ(Me(sam).coins, 600);
    EXPECT_TRUE(Me(sam).purchases.contains("thmpattern"));
    EXPECT_EQ(Menu(sam).shell.theme.property("number").toInt(), 28);
    EXPECT_EQ(Button(28), "Used");
    EXPECT_EQ(Button(4), "Use");

    // Both faces are owned from the start.
    Browse(Cards);
    const int face = Me(sam).cards;
    EXPECT_EQ(Button(face), "Used");
    Take(1 - face);
    EXPECT_EQ(Me(sam).cards, 1 - face);
    EXPECT_EQ(Me(sam).coins, 600);

    Browse(Tables);
    Take(2);
    Browse(Avatars);
    sam.SavePicture("rewards/shop-avatars");
    Take(1);
    Browse(Emoji);
    Take(100);
    EXPECT_FALSE(sam.Sees("Mart/cards/100/button"));
    EXPECT_EQ(Me(sam).coins, 300);
    EXPECT_EQ(Me(sam).table, 2);
    EXPECT_EQ(Me(sam).avatar, 1);

    // Too few coins cost nothing.
    Browse(Themes);
    Take(29);
    sam.WaitForText("No enough coins");
    EXPECT_EQ(Me(sam).coins, 300);
    EXPECT_FALSE(Me(sam).purchases.contains("thmblue_flames"));

    sam.Restart();
    world.time.Wait(4);
    const User me = Me(sam);
    EXPECT_EQ(me.coins, 300);
    EXPECT_EQ(std::tuple(me.theme, me.cards, me.table, me.avatar), std::tuple(28, 1 - face, 2, 1));
    for (const char* code : {"thmpattern", "tabcon", "avrhat", "emos0"}) EXPECT_TRUE(me.purchases.contains(code));
    EXPECT_EQ(Menu(sam).shell.theme.property("number").toInt(), 28);
    EXPECT_EQ(sam.Find("Main/header/profile/avatar").Get("number").toInt(), 1);
    sam.Tap("Main/Shop");
    EXPECT_EQ(sam.WaitFor("Mart/cards/28/button").Get("text").toString(), "Used");
}

TEST_F(MarketJourney, ALockedItemSaysHowItIsUnlockedInEitherLanguage) {
    world.time.Wait(4);
    sam.Tap("Main/Shop");
    Browse(Avatars);
    sam.ScrollTo("Mart/cards", "Mart/cards/73/info");
    EXPECT_EQ(Button(73), "Locked");
    sam.Tap("Mart/cards/73/info");
    sam.WaitForText("Unlock this item by:\n\nWinning the diamond in the reward wheel");
    sam.SavePicture("rewards/shop-info");
    sam.Back();
    world.time.Wait(0.5);
    EXPECT_FALSE(sam.Sees("Info"));
    EXPECT_TRUE(sam.Sees("Mart/cards/73"));
    EXPECT_FALSE(sam.Sees("Mart/cards/1/info"));

    Player& lina = world.Join({.handle = "Lina", .culture = "ar_JO"});
    world.time.Wait(4);
    lina.Tap("Main/Shop");
    lina.WaitFor("Mart/cards/28");
    // The first card is at the right.
    EXPECT_GT(lina.Find("Mart/cards/27").Bounds().right(), lina.Find("Mart/cards/28").Bounds().right());
    lina.SavePicture("rewards/shop-themes-arabic");
    lina.Tap("Mart/tabs/3");
    lina.ScrollTo("Mart/cards", "Mart/cards/73/info");
    lina.Tap("Mart/cards/73/info");
    lina.WaitForText("يتم فتحها عن طريق:\n\nالفوز بالألماسة في عجلة الحظ");
    lina.SavePicture("rewards/shop-info-arabic");
}

}  // namespace
}  // namespace tavlo
