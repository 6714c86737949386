/*
 * Checks the Hearts robot from single judgements up to whole matches. PassScore rates a card for
 * giving away and GetDees picks the cards to pass; EvaluateMove rates a card for the current
 * trick, GetOptimalOpponentPlay predicts a reply, GetLegalMoves narrows the choice and GetMove
 * names the card. The tables write hands as text, seat after seat with a bar between, so a hand
 * without bars belongs to the robot alone. Scores are compared exactly, so retuning the robot
 * means working these numbers out again.
 */
#include "games/harness/random_play.h"
#include "games/harness/trick_fixtures.h"
#include "games/hearts/rules/hearts_match.h"
#include "games/hearts/rules/hearts_rules.h"
#include "games/hearts/rules/robot/card_play.h"
#include "games/hearts/rules/robot/pass_choice.h"

namespace tavlo::hearts {
namespace {

using namespace harness;
using testing::ElementsAreArray;

// In all these the robot is seat 0.

TEST(HeartsRobot, ScoresCardsForThePass) {
    struct Case {
        const char *hands, *card;
        int score;
    };
    // Neighbouring rows change little, so that an influence can be read from the difference:
    // without its three hearts the first hand rates the same C5 at 54, which is 100 lower.
    for (const auto& [hands, card, score] : std::vector<Case>{
             {"C5 D234 S234 H234", "C5", 154},
             {"C5 D234 S234", "C5", 54},
             {"C23 D23 S234 H234", "D3", 52},
             {"DK C2", "DK", 1100},
             {"HAK2", "HA", -100},
             {"HAK2", "HK", 712},
             {"SQ2|S3", "SQ", 1200},
             {"SQ23", "SQ", 800},
             {"CT2|C9|CK", "CT", 750},
             {"CT2|CJ3", "CT", 650},
             {"CKQ23|CA", "CK", 350},
             {"CKQ23|CA", "CQ", 61},
             {"CQ23|CK", "CQ", 250},
         }) {
        EXPECT_EQ(PassScore(CardOf(card), Seat(0), HandsOf(hands)), score) << card << " of " << hands;
    }
}

TEST(HeartsRobot, PassesItsWorstCardsFirst) {
    // The order counts, from the first card to pass to the last. The ace of hearts stays while the
    // queen and ten go, in line with its score of -100 above.
    EXPECT_THAT(GetDees(Seat(0), HandsOf("C27 DK S49JQ HA358TQ|S2")), ElementsAreArray(CardsOf("DK SQ HQT")));
    // Cards of equal rank leave in the order of the hand, here diamonds before clubs.
    EXPECT_THAT(GetDees(Seat(0), HandsOf("D32A C32A H2345678")), ElementsAreArray(CardsOf("D3 C3 D2 C2")));
}

TEST(HeartsRobot, ForecastsTheTrick) {
    struct Case {
        const char *hands, *trick, *card;
        int score;
    };
    // Three cards on the table make the robot last to play: C2 stays under the 9 and scores 1,
    // while CK takes the trick and scores -50. An empty trick makes the robot lead.
    for (const auto& [hands, trick, card, score] : std::vector<Case>{
             {"C2K H4", "C593", "C2", 1},
             {"C2K H4", "C593", "CK", -50},
             {"D2 SQ HK", "C593", "SQ", 380},
             {"D2 SQ HK", "C593", "HK", 62},
             {"SA5", "SK23", "SA", 0},
             {"SA5", "SK23", "S5", 4},
             {"SQ|S2|S3|S4", "", "SQ", -13550},
             {"C9|C8K|H2|SQ", "", "C9", -50},
             {"CJ234|CK|C5|C6", "", "CJ", 50},
             {"CK234|CA|C5|C6", "", "CK", -25},
         }) {
        EXPECT_EQ(EvaluateMove(CardOf(card), HandsOf(hands), CardsOf(trick), Seat(0)), score)
            << card << " of " << hands;
    }
    EXPECT_EQ(EvaluateMove(CardOf("C9"), Filled(HandsOf("C9 D23456789TJQK|C2|C3|C4")), {}, Seat(0)), -250);
}

TEST(HeartsRobot, ExpectsOthersToDuckAndToDumpTheirPoints) {
    struct Case {
        const char *hand, *trick;
        bool firstTrick;
        const char* reply;
    };
    // Against C9 the 8 is the highest card that still loses. Where both cards would win, as with
    // SQ and SK over S2, the king goes and the queen is kept.
    for (const auto& [hand, trick, firstTrick, reply] : std::vector<Case>{
             {"C28K", "C9", false, "C8"},
             {"C28K", "C9", true, "C2"},
             {"C28K", "C9 H2", true, "C8"},
             {"DK SQ HK", "C9", false, "SQ"},
             {"SQK", "S2", false, "SK"},
             {"H5K", "H2", false, "HK"},
         }) {
        EXPECT_EQ(GetOptimalOpponentPlay(CardsOf(hand), CardsOf(trick), firstTrick), CardOf(reply)) << hand;
    }
}

TEST(HeartsRobot, LeadsMoreStrictlyThanTheRulesAsk) {
    EXPECT_EQ(GetLegalMoves(CardsOf("CA2 D2"), {}, false, true), CardsOf("CA"));
    EXPECT_EQ(GetLegalMoves(CardsOf("S2 H2"), {}, false, true), CardsOf("S2"));
    EXPECT_EQ(GetLegalMoves(CardsOf("C2 H2"), {}, false, false), CardsOf("C2"));
    // Only the third argument differs from the line before, and it alone lets the heart be led.
    EXPECT_EQ(GetLegalMoves(CardsOf("C2 H2"), {}, true, false), CardsOf("C2 H2"));
    EXPECT_EQ(GetMove(HandsOf("D5 S5"), CardsOf("C593"), Seat(0), false), CardOf("D5")) << "the first among equals";
    // This agrees with the forecast above, which gives the ace 0 and the five 4 in the same trick.
    EXPECT_EQ(GetMove(HandsOf("SA5"), CardsOf("SK23"), Seat(0), false), CardOf("S5")) << "an ace never wins for it";
}

TEST(HeartsRobot, PlaysSoundMatches) {
    const HeartsRules rules;
    const auto describe = [](const Match& match) {
        const auto& m = dynamic_cast<const HeartsMatch&>(match);
        const auto own = std::tuple(m.playersDees, m.heartsEaten, m.heartCounts, m.heartsBroken, m.heartsJustBroken,
                                    m.currQueenEater, m.heartlessRounds, m.queenEaters);
        return DescribeTricks(m) + QString::fromStdString(testing::PrintToString(own));
    };
    for (const auto& changes : std::vector<std::map<QString, int>>{{}, {{"hand_limit", 2}}, {{"quick_hand", 1}}})
        ExpectSoundPlay({.rules = rules, .settings = SettingsWith(rules, changes), .matches = 3, .describe = describe});
}

}  // namespace
}  // namespace tavlo::hearts
