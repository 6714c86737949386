/*
 * Plays Whist by taps, from the calls to the end panel, and checks texts, cards and sounds against
 * the match. A stacked first deal gives seat 0 a hand whose course is known, and TrickPlayer plays
 * the stretches between the moments of interest as a robot would. Two states matter: Live is the
 * match as written, while the queue's curAnimMatch is what the display has reached, which can lag
 * behind. The online test adds a second player and two spectators, who see the same match from
 * other sides.
 */
#include <gmock/gmock.h>

#include "app/client.h"
#include "games/whist/rules/whist_match.h"
#include "journeys/tricks/player/trick_player.h"
#include "table/graphics_controller.h"
#include "table/pieces/draggable.h"

namespace tavlo::whist {
namespace {

using harness::CardsOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The account's choice of the pips and court cards.
constexpr int classicFace = 0;
// The first seat has eleven sure tricks in spades, and too many hearts to lead them on a call of 8.
const QString strongHand = "SAKQJT HAKQJT9 D2 C2 | S987 H876 DAK34 C345 | S654 H54 DQJ56 CQJ67 | S32 H32 DT987 CAKT98";
// The strong hand with its D2 and C2 exchanged for the aces, which makes all thirteen tricks sure.
// Seat 1 gets D2 for DA and seat 3 gets C2 for CA, so the deck still holds each card once.
const QString seekHand = "SAKQJT HAKQJT9 DA CA | S987 H876 DK234 C345 | S654 H54 DQJ56 CQJ67 | S32 H32 DT987 CK2T98";

const WhistMatch& Live(const TrickPlayer& player) { return dynamic_cast<const WhistMatch&>(player.Live()); }

// Splits the text on view at its line breaks, so a list can compare both the entries and their
// order.
QStringList Lines(TrickPlayer& player, const QString& path) { return player.window.Text(path).split('\n'); }

TEST(WhistJourney, ACallOfEightIsConfirmedPlayedAndWon) {
    World world(Project::Whist);
    TrickPlayer sam(world, world.Join({.handle = "Sam", .account = {{"cards", classicFace}}}));
    Player& window = sam.window;
    // With this setting a call takes two taps on the same button, the first of which just asks.
    window.prefs.SetInt("confirm_bid", 1);
    window.prefs.SetInt("hand_limit", 1);
    sam.PlayRobots(strongHand);

    sam.WaitForTurn();
    EXPECT_EQ(sam.CardsAt("cards/0"), CardsOf("HAKQJT9 SAKQJT D2 C2"));
    window.WaitFor("bidding");
    EXPECT_EQ(Lines(sam, "bidding"), (QStringList{"Pass", "7", "8", "9", "10", "11"}));
    // The rules would refuse a lead in hearts, but nothing is shaded before the calls are in.
    EXPECT_THAT(sam.Marked("shaded"), IsEmpty());
    EXPECT_TRUE(sam.Table().CanCommunicate());
    // A card tapped during the calls must not be played. The checks on the bids below would also
    // notice if it had disturbed them.
    sam.TapCards("SA");
    window.Tap("bidding/9");
    // A tap on another call moves the question from 9 to 8 and sends neither, so the bids are
    // still empty. The next tap on 8 is the one that counts.
    window.Tap("bidding/8");
    EXPECT_TRUE(window.Sees("verify"));
    EXPECT_THAT(Live(sam).bids, IsEmpty());
    window.SavePicture("whist/calling");
    window.Tap("bidding/8");
    EXPECT_FALSE(window.Sees("verify"));

    window.WaitFor("bids/1");
    EXPECT_EQ(Lines(sam, "bids"), (QStringList{"8", "Pass", "Pass", "Pass"}));
    window.SavePicture("whist/calls");
    sam.WaitForTurn();
    EXPECT_FALSE(sam.Table().CanCommunicate());
    EXPECT_EQ(sam.Marked("shaded"), CardsOf("HAKQJT9"));
    // Hearts are shaded, so this tap must do nothing. The first lead sets the trump, and it is
    // still unset afterwards.
    sam.TapCards("HA");
    EXPECT_FALSE(Live(sam).trump);
    sam.TapCards("SA");
    sam.WaitForTurn();
    EXPECT_EQ(window.Text("ATO"), "8 | US");
    EXPECT_EQ(window.Find("ATO/trump").Get("suit").toInt(), static_cast<int>(Suit::Spades));
    EXPECT_EQ(Lines(sam, "GRAPHICS/scores"), (QStringList{"US", "0", "1", "THEM", "0", "0"}));
    EXPECT_EQ(window.Text("prev/0/num"), "A");

    // The club loses the lead, and whatever comes back must be followed or may be ruffed.
    sam.TapCards("C2");
    // Stops where Sam has to follow: cards lie on the table and part of his hand is shaded. A tap
    // on one of those must not be taken as a move.
    sam.PlayUntil([&] { return sam.OnTurn() && !Live(sam).middles.empty() && !sam.Marked("shaded").empty(); });
    window.SavePicture("whist/following");
    const qint64 actions = Live(sam).a;
    window.Tap(QString("cards/0/%1").arg(sam.Marked("shaded").front().Id()));
    EXPECT_EQ(Live(sam).a, actions);

    sam.PlayUntil([&] { return sam.CardsAt("cards/0").empty(); });
    // Read from the displayed match, because Live may already be ahead. Sam's last card has left
    // his hand, but its trick is not counted yet and goes to his team, so with 11 on display the
    // end panel must read 12.
    const int taken = dynamic_cast<const WhistMatch&>(*sam.Table().queue.curAnimMatch()).tricks[0];
    PlayToTheEnd(world, {&sam});
    EXPECT_THAT(sam.sounds, Contains("Win"));
    EXPECT_EQ(window.Text("ribbon"), "You Win!");
    EXPECT_EQ(window.Text("sc0").toInt(), taken + 1);
    // The counter over the table has caught up with the match's totals.
    EXPECT_EQ(window.Text("GRAPHICS/scores/0/score"), window.Text("sc0"));
    EXPECT_EQ(window.Text("GRAPHICS/scores/1/score"), "0");
    for (const Seat seat : allSeats)
        EXPECT_EQ(window.Sees(QString("End/plr%1/crown").arg(seat.Index())), seat.Team() == 0);
    // The aces behind the ribbon wear the face that the player chose.
    const QList<QQuickItem*> aces = window.Find("End/cards").Item()->childItems();
    EXPECT_EQ(std::ranges::count_if(aces, [](const QQuickItem* ace) { return ace->property("classic").toBool(); }), 4);
    window.SavePicture("whist/end");
}

// One run of the suite. The size is used for the picture of the slap alone, and the second hand's
// text also covers the numbers inside a translated line.
struct Language {
    const char* name;
    const char* culture;
    QString secondHand;
    QSize size = TestWindow::defaultSize;

    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
};

class WhistInEither : public testing::TestWithParam<Language> {};

TEST_P(WhistInEither, ARuffSlapsTheSheetShowsTheHandAndTheWinnersAreCrowned) {
    const Language& language = GetParam();
    World world(Project::Whist);
    TrickPlayer lina(world, world.Join({.handle = "Lina", .culture = language.culture}));
    Player& window = lina.window;
    const QString suffix = QString("-") + language.name;
    window.prefs.SetInt("hand_limit", 2);
    lina.PlayRobots(strongHand);
    lina.WaitForTurn();
    window.SavePicture("whist/calling" + suffix, QSize(1024, 768));

    // A second tap that comes before the display has caught up must not call for the next seat.
    window.Tap("bidding/8");
    QObject* calling = window.Find("GRAPHICS").Find("bids/0").Get("calling").value<QObject*>();
    // Calls the method by name, past the button, and on the same thread it runs at once. If the 9
    // were accepted, it would stand as the next seat's call in place of a pass.
    QMetaObject::invokeMethod(calling, "BidPlayer", Q_ARG(int, 9));
    lina.WaitForTurn();
    EXPECT_THAT(Live(lina).bids, ElementsAre(8, pass, pass, pass));

    // SA wins the first trick and makes spades the trump, then C2 gives the lead away. Neither
    // trick may slap, so the sound awaited below comes from later play.
    for (const char* card : {"SA", "C2"}) {
        lina.WaitForTurn();
        lina.TapCards(card);
    }
    EXPECT_THAT(lina.sounds, testing::Not(Contains("DiscardStrong")));

    lina.PlayUntil([&] { return !lina.sounds.isEmpty() && lina.sounds.back() == "DiscardStrong"; });
    // Taken as the wave spreads, before the trick is collected.
    window.SavePicture("whist/slap" + suffix, language.size);
    const Node slap = window.Find("GRAPHICS").Find("slap");
    EXPECT_EQ(slap.Get("state"), "expand");
    world.time.Wait(0.5);
    EXPECT_EQ(slap.Get("state"), "") << "the next slap would not show";

    lina.PlayUntil([&] { return Live(lina).H() == 1; });
    lina.WaitForTurn();
    const QString score = QString::number(Live(lina).scores[0]);
    // The call of 8 was made, and a made call brings at least its own number of points.
    EXPECT_GE(Live(lina).scores[0], 8);
    EXPECT_EQ(window.Text("GRAPHICS/scores/0/score"), score);
    EXPECT_EQ(window.Text("Hands"), language.secondHand);
    window.Tap("HUD/scores");
    window.SavePicture("whist/sheet" + suffix);
    EXPECT_EQ(Lines(lina, "Scores/totals"), (QStringList{score, "0"}));
    EXPECT_THAT(Lines(lina, "Scores/scores"), ElementsAre(score, "0"));
    window.Tap("Scores/back");

    PlayToTheEnd(world, {&lina});
    window.SavePicture("whist/end" + suffix);
    // Just the first hand is stacked, so either team can win the match. The expected crowns follow
    // from the totals on the end panel.
    const int winners = window.Text("sc0").toInt() > window.Text("sc1").toInt() ? 0 : 1;
    for (const Seat seat : allSeats)
        EXPECT_EQ(window.Sees(QString("End/plr%1/crown").arg(seat.Index())), seat.Team() == winners);
}

INSTANTIATE_TEST_SUITE_P(Languages, WhistInEither,
                         testing::Values(Language{"english", "en_US", "Hand: 2/2"},
                                         Language{"arabic", "ar_JO", "الشوتة: 2/2", QSize(1680, 720)}),
                         [](const auto& language) { return language.param.name; });

TEST(WhistJourney, ASeekEndsTheMatchAtOnce) {
    World world(Project::Whist);
    TrickPlayer sam(world, world.Join());
    sam.PlayRobots(seekHand);
    sam.WaitForTurn();
    sam.window.Tap("bidding/8");
    sam.WaitForTurn();
    // Each lead follows the trick before it so fast that there is no time to collect that one.
    for (const Card card : CardsOf("SAKQJT HAKQJT9 DA CA")) {
        // Asks for permission to play and not for OnTurn, which would also wait for the animation
        // to end and so give the last trick time to be collected.
        ASSERT_TRUE(world.time.WaitUntil([&] { return sam.Table().GetAllowed(); }));
        emit sam.window.Find(QString("cards/0/%1").arg(card.Id())).Component<Draggable>()->Clicked();
        world.time.Wait(0.1);
        // The place must hold the new card alone. A card left over from the trick before would
        // make two.
        EXPECT_THAT(sam.CardsAt("middles0"), ElementsAre(card));
    }
    PlayToTheEnd(world, {&sam});
    // No limit is set in this test: winning all thirteen tricks is what ends the match, after a
    // single hand.
    EXPECT_EQ(sam.window.Text("ribbon"), "Seeeeek!");
}

TEST(WhistJourney, OptionsAndARedrawKeepTheTrickInPlace) {
    World world(Project::Whist);
    TrickPlayer sam(world, world.Join());
    Player& window = sam.window;
    sam.PlayRobots(strongHand);
    sam.WaitForTurn();
    window.Tap("bidding/8");
    for (const char* card : {"SA", "C2"}) {
        sam.WaitForTurn();
        sam.TapCards(card);
    }
    sam.PlayUntil([&] { return sam.OnTurn() && !Live(sam).middles.empty() && !sam.Marked("shaded").empty(); });
    // A copy to compare with later. Sam is on turn and does not play, so the trick stays as it is
    // while the options change.
    const Cards trick = Live(sam).middles;
    const auto toggle = [&](const QStringList& options) {
        window.Tap("HUD/pause");
        window.Tap("Pause/options");
        for (const QString& option : options) window.Tap("Options/" + option);
        window.SavePicture("whist/options");
        window.Tap("Options/Back");
        window.Tap("Pause/resume");
    };

    // All three options start switched on, so one tap each turns them off: the trick becomes one
    // pile in playing order, the shading goes, and the hand lies straight.
    toggle({"spaced_middles", "shade_cards", "curved_cards"});
    EXPECT_EQ(sam.CardsAt("middles"), trick);
    EXPECT_THAT(sam.Marked("shaded"), IsEmpty());
    EXPECT_EQ(window.Find("cards/0").Child(0).LocalRotation(), 0);
    window.SavePicture("whist/pile");

    toggle({"spaced_middles"});
    // The last card came from the seat that plays just before Sam. With the trick spread out
    // again, it must lie alone in that seat's place.
    EXPECT_THAT(sam.CardsAt("middles1"), ElementsAre(trick.back()));
    const QString before = window.Text("GRAPHICS");
    sam.Table().queue.ResetQueue(true);
    world.time.Wait(1);
    EXPECT_THAT(sam.CardsAt("middles1"), ElementsAre(trick.back()));
    EXPECT_EQ(window.Text("GRAPHICS"), before);
}

TEST(WhistJourney, AnOnlineMatchOutlastsATimeOutDuringTheCalls) {
    World world(Project::Whist);
    TrickPlayer sam(world, world.Join({.handle = "Sam"}));
    TrickPlayer lina(world, world.Join({.handle = "Lina", .prefs = {{"confirm_bid", 1}}}));
    sam.window.prefs.SetInt("hand_limit", 1);
    SeatOnline(world, {&sam, &lina});
    sam.WaitForTurn();
    sam.window.Tap("bidding/8");

    lina.WaitForTurn();
    // Lina has to confirm her calls, so this tap on the pass is left as an open question when her
    // time runs out.
    lina.window.Tap("bidding/0");
    lina.window.SavePicture("whist/online");
    lina.window.WaitFor("MULTI/inactivity");
    // The pass now in the match was made for her when the time ran out, and not by a second tap.
    EXPECT_EQ(Live(lina).bids.at(1), pass);
    world.time.Wait(1);
    EXPECT_FALSE(lina.window.Sees("verify"));
    // Forgotten too, or the next hand's first tap on a pass would be sent at once.
    EXPECT_EQ(lina.window.Find("GRAPHICS").Find("bids/0").Get("calling").value<QObject*>()->property("lastPressedName"),
              -1);
    lina.window.Tap("MULTI/inactivity");

    // The two sit in different teams.
    sam.PlayUntil([&] { return Live(sam).trump.has_value(); });
    lina.window.WaitFor("ATO");
    // Lina is second in the list and sits in seat 1, which belongs to team 1, so the contract is
    // hers to call US when that team declares.
    EXPECT_EQ(lina.window.Text("ATO").endsWith("US"), Live(lina).declarer.Team() == 1);

    // A spectator sees no hand, and counts the first team's tricks and totals first, but no contract is his.
    TrickPlayer omar(world, world.Join({.handle = "Omar"}));
    TrickPlayer layla(world, world.Join({.handle = "Layla", .culture = "ar_JO"}));
    world.time.Wait(1);
    for (TrickPlayer* spectator : {&omar, &layla}) {
        // The same order as in SeatOnline: presence first, then the room. Seat::None() joins
        // without taking a seat.
        spectator->window.Game().rooms.presence.AttachPresenceCheck();
        spectator->window.Game().rooms.joiner.JoinRoom(sam.window.Game().rooms.state.room->id, Seat::None());
        spectator->window.WaitFor("ATO");
    }
    ASSERT_EQ(Live(sam).declarer.Team(), 0) << "the spectator would read the same as Sam, whatever he was shown";
    // Keeps the part before the bar, so "8 | US" gives "8" and the three views can be compared
    // whatever was called.
    const QString call = sam.window.Text("ATO").section(" | ", 0, 0);
    EXPECT_EQ(sam.window.Text("ATO"), call + " | US");
    EXPECT_EQ(omar.window.Text("ATO"), call + " | THEM");
    EXPECT_EQ(layla.window.Text("ATO"), call + " | هم");
    EXPECT_EQ(Lines(omar, "GRAPHICS/scores"), Lines(sam, "GRAPHICS/scores"));
    EXPECT_THAT(omar.Marked("faceUp"), IsEmpty());
    omar.window.SavePicture("whist/spectating");
    layla.window.SavePicture("whist/spectating-arabic");

    PlayToTheEnd(world, {&sam, &lina});
    // The deal is not stacked, so either may win. The two must disagree, since they play for
    // different teams.
    EXPECT_THAT((QStringList{sam.window.Text("ribbon"), lina.window.Text("ribbon")}),
                testing::UnorderedElementsAre("You Win!", "You Lose!"));
    EXPECT_EQ(sam.window.Text("sc0"), lina.window.Text("sc0"));
    // The spectators are not among the players above, so Omar's end panel may come later and is
    // waited for. Seat 0 belongs to team 0, which he reads as Team 1.
    omar.window.WaitForText(sam.window.Sees("End/plr0/crown") ? "Team 1 Won!" : "Team 2 Won!");
}

TEST(WhistJourney, TheMenuOffersItsLimits) {
    World world(Project::Whist);
    Player& sam = world.Join();
    sam.Tap("Main/Single");
    sam.SavePicture("whist/settings");
    EXPECT_EQ(sam.Text("score_limit/value"), "25");
    EXPECT_EQ(sam.Text("hand_limit/value"), "∞");
    sam.Tap("Single/start");
    sam.WaitForScene("Game");
    EXPECT_EQ(sam.Game().s->SetupMatchListing(*sam.Game().rooms.state.match).subtitle.english, "Score: 25\nHands: ∞");
    // Without a limit on the hands there is nothing to count towards, so the table shows no such
    // line.
    EXPECT_FALSE(sam.Sees("Hands"));
}

}  // namespace
}  // namespace tavlo::whist
