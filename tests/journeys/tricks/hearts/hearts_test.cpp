/*
 * Plays Hearts by taps on a window and compares what is on view with the state of the match behind
 * it. Tests that play cards wrap the window in a TrickPlayer and go through the same stages:
 * settings, if any, then the table, the pass of four cards, and tricks up to a chosen moment. Live
 * reads the match, while CardsAt and Marked read the items on the table, and many checks set one
 * against the other.
 */
#include <gmock/gmock.h>

#include "app/client.h"
#include "games/hearts/rules/hearts_match.h"
#include "journeys/tricks/player/trick_player.h"
#include "table/graphics_controller.h"

namespace tavlo::hearts {
namespace {

using harness::CardsOf;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Four hands of thirteen, seat 0 first: HAK32 SQ42 D953 C762 gives it 4 + 3 + 3 + 3 cards. The
// taps below name cards of that hand and have to change with it.
const QString deal = "HAK32 SQ42 D953 C762 | HQJ4 SAK3 DT62 CT983 | HT95 SJ765 DAK4 CAJ4 | H876 ST98 DQJ87 CKQ5";

const HeartsMatch& Live(const TrickPlayer& player) { return dynamic_cast<const HeartsMatch&>(player.Live()); }

// Compares pairs, so the suit decides first and the number only within a suit. Both have to fall
// along the hand, as in HA HK SQ C7.
bool IsInOrder(const Cards& hand) {
    return std::ranges::is_sorted(hand, std::greater(),
                                  [](Card card) { return std::pair(card.GetSuit(), card.GetNumber()); });
}

// The counters and the rows of point cards, against the state on display.
void ExpectPointsOnView(TrickPlayer& player) {
    for (const Seat seat : allSeats) {
        // FixTurn turns a seat of the match into a place on this player's view, and the paths
        // under heartCounts and melds go by that place.
        const QString position = QString::number(player.window.Game().rooms.seats.FixTurn(seat));
        EXPECT_EQ(player.window.Text("heartCounts/" + position).toInt(), Live(player).heartCounts[seat]);
        EXPECT_THAT(player.CardsAt("melds/" + position),
                    testing::UnorderedElementsAreArray(Live(player).heartsEaten[seat]));
    }
}

// One run of the suite. The name becomes part of the test's name and of the picture files, so it
// must be unique and plain letters.
struct Language {
    const char* name;
    const char* culture;
    QString won;
    QString lost;

    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
};

class HeartsInEither : public testing::TestWithParam<Language> {};

TEST_P(HeartsInEither, FourCardsArePassedAndTheMatchIsPlayedOut) {
    const Language& language = GetParam();
    const QString suffix = QString("-") + language.name;
    World world(Project::Hearts);
    TrickPlayer sam(world, world.Join({.handle = "Sam",
                                       .culture = language.culture,
                                       .prefs = {{"curved_cards", 1}, {"spaced_middles", 1}}}));
    Player& window = sam.window;
    window.prefs.SetInt("hand_limit", 3);
    window.prefs.SetInt("score_limit", 8);
    sam.PlayRobots(deal);

    window.WaitFor("select");
    window.Tap(window.Find("cards/2").LastChild());
    // The second tap on D9 takes it back. HA, HK and SQ stay raised, one short of the four that
    // bring up the panel.
    sam.TapCards("HAK D9 D9 SQ");
    EXPECT_FALSE(window.Sees("meldOptions"));
    // C7 is the fourth card. C6 would be a fifth and must stay down.
    sam.TapCards("C7 C6");
    EXPECT_EQ(sam.Marked("raised"), CardsOf("HAK SQ C7"));
    window.SavePicture("hearts/passing" + suffix);
    window.Tap("meldOptions/confirm");
    EXPECT_THAT(Live(sam).playersDees.at(Seat(0)), ElementsAreArray(CardsOf("HAK SQ C7")));

    sam.WaitForTurn();
    // Seat 3 passes to seat 0, so its cards must have arrived in this hand.
    EXPECT_THAT(sam.CardsAt("cards/0"), testing::IsSupersetOf(Live(sam).playersDees.at(Seat(3))));
    EXPECT_TRUE(IsInOrder(sam.CardsAt("cards/0")));
    EXPECT_EQ(sam.Marked("faceUp"), sam.CardsAt("cards/0"));
    EXPECT_THAT(sam.Marked("raised"), IsEmpty());
    EXPECT_THAT(sam.Marked("shaded"), testing::IsSupersetOf(CardsOf("H32 S42")));
    sam.TapCards("H2");
    EXPECT_THAT(Live(sam).middles, IsEmpty());

    // The first heart, or the queen, comes down with force.
    sam.PlayUntil([&] { return !sam.sounds.isEmpty() && sam.sounds.back() == "DiscardStrong"; });
    window.SavePicture("hearts/slap" + suffix);
    EXPECT_EQ(window.Find("GRAPHICS").Find("slap").Get("state"), "expand");

    sam.PlayUntil([&] { return Live(sam).H() == 1 && sam.OnTurn() && sam.CardsAt("cards/0").size() == 3; });
    ExpectPointsOnView(sam);
    window.SavePicture("hearts/playing" + suffix);

    sam.PlayUntil([&] { return Live(sam).H() == 2 && sam.OnTurn() && Live(sam).BiddingOver(); });
    window.Tap("heartCounts");
    window.SavePicture("hearts/sheet" + suffix);
    for (const int hand : {0, 1}) {
        int sum = 0;
        for (const Seat seat : allSeats) {
            // A cell holds the points and, for the seat that took the queen, a mark after a space:
            // "-4 ♠Q" is cut to -4, while a plain "2" stays whole.
            const QString cell = window.Text(QString("Scores/scores/%1/%2").arg(hand).arg(seat.Index()));
            EXPECT_EQ(cell.endsWith(" ♠Q"), seat == Live(sam).queenEaters.at(hand));
            EXPECT_EQ(cell.section(' ', 0, 0), QString::number(Live(sam).rounds[seat].at(hand)));
            sum += cell.section(' ', 0, 0).toInt();
        }
        EXPECT_EQ(sum, 0);
    }
    EXPECT_FALSE(sam.Table().GetAllowed());
    window.Tap("Scores/back");

    PlayToTheEnd(world, {&sam});
    window.SavePicture("hearts/end" + suffix);
    EXPECT_EQ(window.FindAll("End/crown").size(), 1);
    EXPECT_EQ(window.Text("ribbon"), window.Sees("End/plr0/crown") ? language.won : language.lost);
}

INSTANTIATE_TEST_SUITE_P(Languages, HeartsInEither,
                         testing::Values(Language{"english", "en_US", "You Win!", "You Lose!"},
                                         Language{"arabic", "ar_JO", "لقد فزت!", "لقد خسرت!"}),
                         [](const auto& language) { return language.param.name; });

TEST(HeartsJourney, ARedrawEmptiesTheSelectionAndAHastyLeadStillSortsTheHand) {
    World world(Project::Hearts);
    TrickPlayer lina(world, world.Join({.handle = "Lina", .culture = "ar_JO"}));
    Player& window = lina.window;
    lina.PlayRobots(deal);
    lina.WaitForTurn();
    lina.TapCards("H32 S42");
    window.SavePicture("hearts/passing-arabic-narrow", QSize(1024, 768));

    // Redraws the table with four cards raised and the panel open. The choice was not confirmed,
    // so it is no part of the match and must be gone.
    lina.Table().queue.ResetQueue(true);
    EXPECT_FALSE(window.Sees("meldOptions"));
    EXPECT_THAT(lina.Marked("shaded"), IsEmpty());
    lina.TapCards("HAK SQ C7");
    window.Tap("meldOptions/confirm");

    // WaitForTurn would also wait for the animation to end. This stops as soon as a lead is
    // allowed, so C2 can be tapped while the passed cards are still moving.
    ASSERT_TRUE(world.time.WaitUntil([&] { return Live(lina).BiddingOver() && lina.Table().GetAllowed(); }));
    lina.TapCards("C2");
    world.time.Wait(0.1);
    EXPECT_TRUE(IsInOrder(lina.CardsAt("cards/0")));
    EXPECT_TRUE(window.Sees("heartCounts"));

    lina.PlayUntil([&] { return Live(lina).H() == 1 && lina.OnTurn() && lina.CardsAt("cards/0").size() == 2; });
    lina.Table().queue.ResetQueue(true);
    ExpectPointsOnView(lina);
    window.SavePicture("hearts/playing-arabic-wide", QSize(1680, 720));
}

TEST(HeartsJourney, AnOnlineMatchOutlastsATimeOutDuringThePass) {
    World world(Project::Hearts);
    TrickPlayer sam(world, world.Join({.handle = "Sam"}));
    TrickPlayer lina(world, world.Join({.handle = "Lina"}));
    sam.window.prefs.SetInt("hand_limit", 2);
    SeatOnline(world, {&sam, &lina});

    // While the pass is on its way, a fifth card brings back no panel to send it twice.
    sam.WaitForTurn();
    ASSERT_FALSE(Live(sam).BiddingOver());
    const Cards hand = sam.CardsAt("cards/0");
    const auto tap = [&](Card card) { sam.window.Tap(sam.window.Find(QString("GRAPHICS/cards/0/%1").arg(card.Id()))); };
    for (int i = 0; i < 4; ++i) tap(hand[i]);
    // A second of delay keeps the confirmed pass on its way while the fifth card is tapped.
    // Without it the pass could arrive before that tap.
    sam.window.link->SetDelay(Seconds(1));
    sam.window.Tap("meldOptions/confirm");
    tap(hand[4]);
    EXPECT_FALSE(sam.window.Sees("meldOptions"));
    EXPECT_THAT(sam.Marked("raised"), ElementsAreArray(std::span(hand).first(4)));
    sam.window.link->SetDelay({});
    ASSERT_TRUE(world.time.WaitUntil([&] { return Live(sam).playersDees.contains(Seat(0)); }));
    EXPECT_THAT(Live(sam).playersDees.at(Seat(0)), ElementsAreArray(std::span(hand).first(4)));

    sam.PlayUntil([&] { return lina.OnTurn(); });

    lina.window.Tap(lina.window.Find("cards/0").LastChild());
    lina.window.WaitFor("MULTI/inactivity");
    world.time.Wait(0.5);
    EXPECT_FALSE(lina.window.Sees("select"));
    // She had raised one card when her time ran out. Now the cards that were passed for her must
    // be the raised ones, whatever she had tapped.
    EXPECT_THAT(lina.Marked("raised"), testing::UnorderedElementsAreArray(Live(lina).playersDees.at(Seat(1))));
    // OnTurn is false for a seat marked inactive, so she has to come back here before PlayToTheEnd
    // can tap for her.
    lina.window.Tap("MULTI/inactivity");

    PlayToTheEnd(world, {&sam, &lina});
    for (TrickPlayer* player : {&sam, &lina}) EXPECT_EQ(player->window.FindAll("End/crown").size(), 1);
    EXPECT_EQ(sam.window.Text("sc1"), lina.window.Text("sc1"));
}

TEST(HeartsJourney, AHandBeyondTheLimitBreaksTheTie) {
    World world(Project::Hearts);
    TrickPlayer sam(world, world.Join());
    sam.window.prefs.SetInt("hand_limit", 1);
    // With these cards every seat takes a point, which voids the first hand.
    sam.PlayRobots(deal);
    sam.WaitForTurn();
    // These four cards belong to the stacked deal: another pass would change who takes the points,
    // and the first hand might count after all.
    sam.TapCards("HAK SQ C7");
    sam.window.Tap("meldOptions/confirm");
    sam.PlayUntil([&] { return Live(sam).H() == 1 && sam.OnTurn(); });
    EXPECT_EQ(sam.window.Text("Hands"), "Final Hand");
    sam.Table().queue.ResetQueue(true);
    EXPECT_EQ(sam.window.Text("Hands"), "Golden Hand");
}

TEST(HeartsJourney, AFirstStartPlaysFiveHandsToThirtyOne) {
    World world(Project::Hearts);
    Player& sam = world.Join();
    sam.Tap("Main/Single");
    sam.WaitFor("Single/start");
    EXPECT_EQ(sam.Text("score_limit/value"), "31");
    EXPECT_EQ(sam.Text("hand_limit/value"), "5");
}

}  // namespace
}  // namespace tavlo::hearts
