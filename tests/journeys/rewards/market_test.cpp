/*
 * Buys, wears and unlocks items in the shop as a simulated player would, and checks each step
 * against the account, the buttons and the menu's own state. The fixture serves the tests that
 * spend from a known purse; the collection tests set up their own worlds and write purchases
 * straight into the account. Cards are found by icon number and tabs by position, so both numbers
 * are part of the paths tapped. A wait follows each purchase, since the answer comes later than
 * the tap.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"
#include "ui/art/art.h"

namespace tavlo {
namespace {

// The tabs of the shop in a title that sells no music.
enum Tab { Themes, Cards, Tables, Avatars, Emoji };

User Me(Player& player) { return *player.Game().account.myAccount(); }
// Asks for the active scene at each call, so it works only while the menu is that scene, not at a
// table.
MenuController& Menu(Player& player) { return *player.Game().scenes.Active<MenuController>(); }

// Gives each test its own world and a player with 700 coins. The helpers act on that player alone;
// a second one, as in the test of locked items, is driven directly.
class MarketJourney : public testing::Test {
protected:
    // The value of the tab goes into the path as a number, so the order of the enumeration must be
    // that of the tabs on screen: Themes is 0, Emoji is 4.
    void Browse(Tab tab) {
        sam.Tap(QString("Mart/tabs/%1").arg(tab));
        world.time.Wait(0.5);
    }
    // Taps the button of the card with this number, and waits for the answer.
    void Take(int icon) {
        sam.Tap(QString("Mart/cards/%1/button").arg(icon));
        world.time.Wait(1);
    }
    // The text tells the state of the item: "Used", "Use", "Locked", or a price to begin with.
    QString Button(int icon) { return sam.Text(QString("Mart/cards/%1/button").arg(icon)); }

    World world;
    // Must stay below world, since members are initialised in the order they are declared and this
    // one is made by it.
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
    // 700 less one price of 100; a second charge would leave 500.
    EXPECT_EQ(Me(sam).coins, 600);
    EXPECT_TRUE(Me(sam).purchases.contains("thmpattern"));
    EXPECT_EQ(Menu(sam).shell.theme.property("number").toInt(), 28);
    EXPECT_EQ(Button(28), "Used");
    EXPECT_EQ(Button(4), "Use");

    // Both faces are owned from the start.
    Browse(Cards);
    const int face = Me(sam).cards;
    EXPECT_EQ(Button(face), "Used");
    // The faces are numbered 0 and 1, so 1 - face is always the one not in use.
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
    // An emoji is owned but not worn, so its button goes away where those of other items turn to
    // "Used".
    EXPECT_FALSE(sam.Sees("Mart/cards/100/button"));
    // Table 2, avatar 1 and emoji 100 together took 300 of the 600 coins.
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
    // The theme, face, table and avatar must all come back after the restart, not just the
    // purchases.
    EXPECT_EQ(std::tuple(me.theme, me.cards, me.table, me.avatar), std::tuple(28, 1 - face, 2, 1));
    for (const char* code : {"thmpattern", "tabcon", "avrhat", "emos0"}) EXPECT_TRUE(me.purchases.contains(code));
    EXPECT_EQ(Menu(sam).shell.theme.property("number").toInt(), 28);
    EXPECT_EQ(sam.Find("Main/header/profile/avatar").Get("number").toInt(), 1);
    sam.Tap("Main/Shop");
    EXPECT_EQ(sam.WaitFor("Mart/cards/28/button").Get("text").toString(), "Used");

    // At a table the cloth and the faces of the cards are those chosen.
    sam.Back();
    sam.Tap("Main/Single");
    sam.Tap("Single/start");
    sam.WaitForScene("Game");
    world.time.Wait(2);
    sam.SavePicture("rewards/table-as-chosen");
    EXPECT_EQ(sam.Find("background").Get("builtIn").toUrl(), Art::TablePicture(2));
    // So are those of the meld options, which show only when there are some.
    int cards = 0;
    int options = 0;
    // A std::function rather than auto, because the lambda calls itself to walk down the tree of
    // items.
    const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
        const QVariant classic = item->property("classic");
        const bool shownCard = item->isVisible() && item->property("faceUp").toBool();
        // An item without the property gives an invalid variant and is passed over. A card counts
        // only when visible and face up, but the meld options count even while hidden.
        if (classic.isValid() && (shownCard || item->objectName() == "meldOptions")) {
            ++(shownCard ? cards : options);
            // Face 0 is the classic one: if the player began with face 1, the one chosen is 0 and
            // the property must be true.
            EXPECT_EQ(classic.toBool(), 1 - face == 0) << item->objectName().toStdString();
        }
        for (const QQuickItem* child : item->childItems()) look(child);
    };
    look(sam.Window().contentItem());
    // Without these two counts the walk would pass even if it had found nothing to compare.
    EXPECT_GT(cards, 0);
    EXPECT_EQ(options, 1);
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

// The codes of a category's items, but those that the test leaves out.
ValueList Codes(Player& player, MartCategory category, const std::function<bool(const Mart&)>& keep) {
    // The codes keep the order of the market's list; the test below relies on it when it picks
    // locked avatars by index.
    ValueList codes;
    for (const Mart& item : player.Game().s->GetMarketPlaceItems(category)) {
        if (keep(item)) codes.push_back(item.GetCodeName());
    }
    return codes;
}

// Starts the account one theme and one legendary avatar short, so that single purchases complete
// the sets. The list of granted codes is filled by a signal, which shows the moment of each grant.
TEST(MarketCollections, TheLastItemOfACategoryCompletesItAndTheFourCompleteTheMarket) {
    World world;
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 3000}}});
    world.time.Wait(4);
    const auto take = [&](const QString& button) {
        sam.Tap(button);
        world.time.Wait(1);
    };
    QStringList granted;
    QObject::connect(&sam.Game().users.achievements, &AchievementsDatabase::Queued, &sam.Game().users.achievements,
                     [&](const QString& codedName) { granted << codedName; });
    // All but the last theme; the common avatars and four of the five unlocked legendary ones.
    const auto locked = Codes(sam, MartCategory::Avatar, &Mart::GetLocked);
    ValueList owned =
        Codes(sam, MartCategory::Theme, [](const Mart& item) { return item.GetCodeName() != "thmvalley"; });
    for (const Value& code :
         Codes(sam, MartCategory::Avatar, [](const Mart& item) { return item.GetStars() <= 500 && !item.GetLocked(); }))
        owned.push_back(code);
    owned.insert(owned.end(), locked.begin(), locked.begin() + 4);
    // Four locked avatars are owned but five are unlocked, so the fifth can be taken. The
    // achievements for tables and emoji are given outright, which leaves themes and avatars to be
    // won.
    sam.Game().users.writer.UpdateMyAccount({{"purchases", owned},
                                             {"unlockables", ValueList(locked.begin(), locked.begin() + 5)},
                                             {"achievements", ValueList{"acvtableBG", "acvemojiBG"}}});
    world.time.Wait(1);

    sam.Tap("Main/Shop");
    sam.WaitFor("Mart/cards");
    sam.ScrollTo("Mart/cards", "Mart/cards/24/button");
    // Showing the page with one theme still to buy must grant nothing.
    EXPECT_TRUE(granted.isEmpty());
    take("Mart/cards/24/button");
    EXPECT_EQ(granted, QStringList{"acvthemeBG"});

    // Four legendary avatars are not yet five; the fifth, free once unlocked, makes them so.
    sam.Tap(QString("Mart/tabs/%1").arg(Avatars));
    world.time.Wait(0.5);
    // Nothing was bought here: opening the tab is enough, as the account already owns the common
    // avatars.
    EXPECT_EQ(granted, (QStringList{"acvthemeBG", "acvavatarBG"}));
    const auto avatars = sam.Game().s->GetMarketPlaceItems(MartCategory::Avatar);
    // The card's path needs the icon number, so the item is looked up by its code. It is sure to
    // be found, since the code came from the same list.
    const QString fifth = QString("Mart/cards/%1/button")
                              .arg(std::ranges::find(avatars, locked[4].AsText(), &Mart::GetCodeName)->GetIcon());
    sam.ScrollTo("Mart/cards", fifth);
    EXPECT_TRUE(sam.Text(fifth).startsWith("0"));
    take(fifth);
    EXPECT_TRUE(granted.contains("acvavatarBGlegendary"));
    EXPECT_TRUE(Me(sam).purchases.contains(locked[4].AsText()));

    // Once the pop-ups have written the four, a page grants the whole market.
    world.time.Wait(15);
    sam.Tap(QString("Mart/tabs/%1").arg(Themes));
    world.time.Wait(0.5);
    EXPECT_TRUE(granted.contains("acvbuyall"));
    EXPECT_FALSE(granted.contains("acvavatarBGrare"));
}

// Whist keeps Coffee among the locked avatars, but every account may take it, for nothing.
TEST(MarketCollections, WhistsCoffeeIsFreeToAll) {
    World world(Project::Whist);
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 0}}});
    world.time.Wait(4);
    sam.Tap("Main/Shop");
    sam.Tap(QString("Mart/tabs/%1").arg(Avatars));
    world.time.Wait(0.5);
    sam.ScrollTo("Mart/cards", "Mart/cards/87/button");
    // Only the start is compared, because the text may go on after the price.
    EXPECT_TRUE(sam.Text("Mart/cards/87/button").startsWith("0"));
    EXPECT_FALSE(sam.Sees("Mart/cards/87/info"));
    sam.Tap("Mart/cards/87/button");
    world.time.Wait(1);
    EXPECT_TRUE(Me(sam).purchases.contains("avrcoffee_color"));
    // Taking the avatar also puts it on, as buying a theme does.
    EXPECT_EQ(Me(sam).avatar, 87);
    EXPECT_EQ(Me(sam).coins, 0);
}

TEST(MarketCollections, DominoesSellsNoCardFaces) {
    World world(Project::Dominoes);
    Player& sam = world.Join({.handle = "Sam"});
    world.time.Wait(4);
    sam.Tap("Main/Shop");
    sam.WaitFor("Mart/tabs");
    const QStringList tabs = sam.Game().scenes.Active<MenuController>()->market.property("tabs").toStringList();
    // Without the tab for faces, tables move up to position 1, so the Tab numbers above do not fit
    // this title.
    EXPECT_EQ(tabs, (QStringList{"mart_themes", "mart_tables", "mart_avatars", "mart_emoji"}));
}

}  // namespace
}  // namespace tavlo
