/*
 * Plays a melding card game against robots, partly by taps and drags in the window and partly by
 * moves given to a player helper, and checks the messages, sounds and scores that follow. Three
 * tests rig the hands and the deck, so their draws and throws follow from the cards listed, and
 * changing a card or a step means tracing the turns again. The last test plays unrigged matches
 * through to the end panel under several settings.
 */
#include "journeys/zamrok/robot_table.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::zamrok {
namespace {

using testing::Contains;
using testing::UnorderedElementsAreArray;

// The account's choice of the pips and court cards, where a title may start with the drawn face.
constexpr int classicFace = 0;
// No two of these make a meld with any third, and none fits the player's.
constexpr const char* hopelessHand = "C3 C3 C6 C6 C9 C9 D2 D2 D5 D5 D8 D8 S4 S4";

TEST(ZamrokJourney, ANewcomerPlaysAWholeMatchAndStartsAnother) {
    RobotTable table({{"playerCount", 0}, {"penalties", 1}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    const Seat own(0);
    // The player's hand, the robot's hand, then the cards to come. H2 goes to the player, who
    // opens by throwing without a draw; after that the robot draws SA, the player DA, and so on.
    table.Rig({"HK SK DK H8 * HT HJ H9 H7 S2 S7 DJ CQ D4", hopelessHand}, "H2 SA DA CA HA");

    sam.SavePicture("zamrok/vote");
    player.Play(RedealVote(true));
    player.Play(Discard(Named("H2")));

    player.WaitForTurn();
    player.Play(DrawFromDeck());
    player.Select(CardsOf("H8 * HT"));
    sam.SavePicture("zamrok/options");
    sam.Tap("meldOptions/0");
    table.world.time.Wait(1);
    // Only H8, the joker as H9, and HT are down. By the usual card points that is 27, short of the
    // 51 checked below; the three kings bring it to 57.
    sam.Drag(player.CardInHand(Named("S2")), sam.Find("discard").Position());
    sam.WaitForText("Meld insufficient");
    table.world.time.Wait(2);
    player.Play(AddMeld(CardsOf("HK SK DK")));
    player.Play(Discard(Named("S2")));
    EXPECT_GE(MeldValue(player.Live().melds[own]), 51);

    player.WaitForTurn();
    player.Play(DrawFromDeck());
    EXPECT_EQ(sam.Text("BottomRight/meld/text"), QString::number(MeldValue(player.Live().melds[own])));
    // Taken before the two additions, to compare with after they are undone.
    const Cards held = player.Hand();
    player.Play(AddToMeld(own, 0, Named("HJ"), false));
    // The joker stands for H9 in this run, so the real H9 takes its place and the joker comes back
    // to the hand.
    player.Play(AddToMeld(own, 0, Named("H9"), false));
    EXPECT_THAT(player.Hand(), Contains(CardId::FreeJoker()));
    // One removal takes back both additions, HJ as well as H9.
    player.Play(RemoveFromMeld(0, own));
    EXPECT_THAT(player.Hand(), UnorderedElementsAreArray(held));

    // H7 would extend the run that starts at H8, so it may not be thrown. It stays in the hand,
    // and S7 goes instead.
    sam.Drag(player.CardInHand(Named("H7")), sam.Find("discard").Position());
    sam.WaitForText("Card is cover");
    sam.WaitForText("has been penalized with 3 points");
    sam.Tap("HUD/scores");
    // Both refused throws are counted, S2 and H7: 3 + 3 = 6.
    EXPECT_EQ(sam.WaitFor("Scores/scores/0/0").Get("text").toString(), "(+6)");
    sam.SavePicture("zamrok/scores");
    sam.Tap("Scores/back");
    player.Play(Discard(Named("S7")));

    player.WaitForTurn();
    sam.SavePicture("zamrok/fifty");
    // Noted before the draw, which takes the card off the pile.
    const CardId taken = *player.Live().discard;
    player.Play(DrawFromDiscards(true));
    EXPECT_TRUE(player.Live().fifty);
    EXPECT_TRUE(player.CardInHand(taken).Get("marked").toBool());
    EXPECT_THAT(table.sounds, Contains("DrawStrong"));

    player.PlayMatch();
    sam.SavePicture("zamrok/end");
    sam.Tap("End/continue");
    sam.WaitFor("cards/0");
    table.world.time.Wait(1);
    // A fresh helper for the new match in the same window.
    ZamrokPlayer again(table.world, sam);
    again.WaitForTurn();
    // At least, not exactly: the player who opens holds one card more.
    EXPECT_GE(again.Hand().size(), handSize);
    EXPECT_EQ(again.Live().scores[0], 0);
    again.PlayTurn();
}

TEST(ZamrokJourney, GoingOutWithAFiftyIsCelebrated) {
    RobotTable table({{"playerCount", 0}, {"scoringSystem", 2}}, {.account = {{"cards", classicFace}}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    // The robot holds nothing but sevens of hearts, so that is what it throws.
    table.Rig({"HK SK DK CK SQ DQ CQ S3 S4 S5 S6 H5 H6 D9", QString("H7 ").repeated(handSize)}, "C9 H7 H7 H7");
    EXPECT_EQ(sam.Text("BottomRight/meld/text"), "∞");
    player.Play(RedealVote(true));
    player.Play(Discard(Named("C9")));

    // Once the ring has run out, the pile cannot be taken at all.
    player.WaitForTurn();
    sam.WaitFor("GRAPHICS/fifty");
    // Outlasts the ring, so the tap that follows comes too late and must not count as a draw.
    table.world.time.Wait(2.5);
    EXPECT_FALSE(sam.Sees("GRAPHICS/fifty"));
    sam.Tap("GRAPHICS/discard");
    EXPECT_FALSE(player.Live().drew);
    // Missing the first chance costs one round: the player draws and throws an H7, the robot does
    // the same, and the pile offers H7 again.
    player.Play(DrawFromDeck());
    player.Play(Discard(Named("H7")));

    player.WaitForTurn();
    player.Play(DrawFromDiscards(true));
    // Fifteen cards in hand with the H7 just taken: the melds use 4 + 3 + 4 + 3 = 14 and leave D9
    // for the final throw.
    for (const Meld& meld : MeldsOf("HK SK DK CK, SQ DQ CQ, S3 S4 S5 S6, H5 H6 H7")) player.Play(AddMeld(meld));
    player.Play(Discard(Named("D9")));

    sam.WaitFor("Scores/fifty");
    EXPECT_TRUE(sam.Sees("particles"));
    // Its jokers wear the face that the player chose.
    EXPECT_TRUE(sam.Find("particles").Get("classic").toBool());
    // The celebration cannot be dismissed by hand; the scores close by themselves before the next
    // turn.
    EXPECT_FALSE(sam.Sees("Scores/back"));
    sam.SavePicture("zamrok/celebration");
    EXPECT_THAT(table.sounds, testing::IsSupersetOf({"DiscardStrong", "Fifty"}));
    player.WaitForTurn();
    EXPECT_FALSE(sam.Sees("particles"));
    EXPECT_EQ(sam.prefs.GetInt("my_50s"), 1);
}

TEST(ZamrokJourney, ACelebrationCutShortLeavesNoStampOnTheScores) {
    RobotTable table({{"playerCount", 0}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    // The listed moves are played as part of the set-up, the robot's draw and throw included, so
    // the test begins with H7 on the pile and the player to move.
    table.Rig({"HK SK DK CK SQ DQ CQ S3 S4 S5 S6 H5 H6 D9", hopelessHand}, "C9 H7",
              {RedealVote(true), Discard(Named("C9")), DrawFromDeck(), Discard(Named("H7"))});
    player.Play(DrawFromDiscards(true));
    for (const Meld& meld : MeldsOf("HK SK DK CK, SQ DQ CQ, S3 S4 S5 S6, H5 H6 H7")) player.Play(AddMeld(meld));
    player.Play(Discard(Named("D9")));

    sam.WaitFor("Scores");
    // Drops what is still queued while the scores are up, which cuts the celebration short.
    sam.Game().scenes.Active<UIController>()->table->queue.ResetQueue(true);
    table.world.time.Wait(1);
    // Opened by hand, the same panel must show its back button and no trace of the celebration.
    sam.Tap("HUD/scores");
    sam.WaitFor("Scores/back");
    EXPECT_FALSE(sam.Sees("Scores/fifty"));
    EXPECT_FALSE(sam.Sees("particles"));
}

// playerCount is the index of a choice, not a number of people: 0 is two players, 1 three, 2 four
// and 3 teams. lines is how many score lines the end panel must show.
struct Setting {
    const char* name;
    int scoringSystem;
    int playerCount;
    int lines;
    const char* culture = "en_US";
};

class ZamrokMatches : public testing::TestWithParam<Setting> {};

TEST_P(ZamrokMatches, RunToTheEndPanel) {
    const auto [name, scoringSystem, playerCount, lines, culture] = GetParam();
    RobotTable table({{"scoringSystem", scoringSystem}, {"playerCount", playerCount}, {"diff", 2}, {"sorting", 1}},
                     {.culture = culture});
    // Choices 0 and 2 are played with the mouse, 1 and 3 with a finger, so both ways of pointing
    // get whole matches.
    table.window.Use(playerCount % 2 == 0 ? Player::Pointer::Mouse : Player::Pointer::Finger);

    table.player.PlayMatch();

    table.window.SavePicture(QString("zamrok/end-") + name);
    const auto shown = [&](Seat seat) { return table.window.Sees(QString("End/sc%1").arg(seat.Index())); };
    // Counted over all the seats, so a line for an empty seat fails too. Teams share a line, which
    // makes 2.
    EXPECT_EQ(std::ranges::count_if(allSeats, shown), lines);
}

// Each name becomes part of a test's name and of a picture's file name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EverySystemAndTable, ZamrokMatches,
                         testing::Values(Setting{"TwoAtFifties", 2, 0, 2},
                                         Setting{"ThreeAtPointsInArabic", 1, 1, 3, "ar_JO"},
                                         Setting{"FourAtCards", 0, 2, 4}, Setting{"TeamsAtPoints", 1, 3, 2}),
                         [](const auto& setting) { return setting.param.name; });

}  // namespace
}  // namespace tavlo::zamrok
