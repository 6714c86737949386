/*
 * Checks the Whist robot's calls, its card play at several strengths and its behaviour in whole
 * matches. The GetName functions choose a number and a suit, the GetMove functions choose a card
 * from a Position made of all hands, the trick, the seat and the trump, and RobotTurn turns such
 * choices into actions on a match. The robot sits at seat 0, its partner at seat 2 and the
 * opponents at seats 1 and 3. It judges from all four hands, so the cards written for the other
 * seats decide many of the answers.
 */
#include "games/whist/rules/deal.h"
#include "games/whist/rules/fixture.h"
#include "games/whist/rules/robot/bidding.h"
#include "games/whist/rules/robot/card_play.h"
#include "platform/base/random.h"

namespace tavlo::whist {
namespace {

using namespace harness;

TEST(WhistRobot, CallsItsLongestSuitWhenThePairHasTheSureTricks) {
    struct Case {
        const char *why, *hands;
        Calls earlier;
        Naming naming;
    };
    // The first hand has six sure tricks, CAKQ, DAK and SA, and the partner's HAK makes eight; HKQ
    // without the ace adds none. The number called is the length of the suit plus three: five
    // clubs give 8, while four give 7, which cannot beat a 7. After three earlier passes the
    // margin is two, so six diamonds give 8. Between equal suits clubs come before spades,
    // whatever the order in the hand.
    for (const auto& [why, hands, earlier, naming] : std::vector<Case>{
             {"eight sure tricks", "CAKQ23 DAK2 SA2 H234||HAK", {}, {8, Suit::Clubs}},
             {"six are too few", "CAKQ23 DAK2 SA2 H234||HKQ", {}, {}},
             {"five cards beat a 7", "CAKQ23 DAK2 SA2 H234||HAK", {7}, {8, Suit::Clubs}},
             {"four do not", "CAKQ2 DAK2 SA23 H234||HAK", {7}, {}},
             {"the last caller equals", "CAKQ DAK2345 SA2 H23||HAK", {0, 8, 0}, {8, Suit::Diamonds}},
             {"the running margin", "CAKQ2 DAK2345 SA H23||HA", {0, 0, 0}, {8, Suit::Diamonds}},
             {"the first of equal suits", "SA2345 CAKQ23 DAK H2||HAK", {}, {8, Suit::Clubs}},
         }) {
        EXPECT_EQ(GetNameMedium(HandsOf(hands), earlier, Seat(0)), naming) << why;
    }
}

TEST(WhistRobot, TheOtherBiddersWeighTheSameHandsTheirOwnWay) {
    const Hands hands = Filled(HandsOf("CAKQJ2 DAK2 SA2 H234||C345 D345 S345 HAK56"));
    // Length is enough for this bidder: five low clubs without a single high card give 5 + 3 = 8.
    EXPECT_EQ(GetNameEasy(HandsOf("C23456 D234"), {}, Seat(0)), (Naming{8, Suit::Clubs}));
    EXPECT_EQ(GetNameHard(hands, {}, Seat(0)), (Naming{8, Suit::Clubs}));
    // With two calls made seat 0 is third, so the 7 came from its partner, and the same hand now
    // passes.
    EXPECT_EQ(GetNameHard(hands, Calls{7, 0}, Seat(0)), Naming{});
    EXPECT_EQ(EstimateTricks(Suit::Clubs, hands, Seat(0)), 9);
    EXPECT_EQ(GetNameExpert(hands, {}, Seat(0)), (Naming{8, Suit::Diamonds}));
}

TEST(WhistRobot, WeighsCardsAgainstTheLedSuitAndTrump) {
    const Card queenOfSpades = CardOf("SQ");
    EXPECT_EQ(GetValue(queenOfSpades, std::nullopt), 11);
    EXPECT_EQ(GetValue(queenOfSpades, Suit::Spades), 220);
    EXPECT_EQ(GetValueWithColor(queenOfSpades, Suit::Diamonds, Suit::Hearts), 0);

    struct Case {
        const char *hand, *answer;
    };
    // A card of the led hearts is preferred, and the jack is enough where the ace would also do.
    // Without hearts the lowest trump is the answer, and with neither there is no card.
    for (const auto& [hand, answer] : std::vector<Case>{{"HJA S2", "HJ"}, {"SK2 C3", "S2"}, {"C3 D4", ""}})
        EXPECT_EQ(MinCardAbove(CardsOf(hand), Suit::Hearts, Suit::Spades, 9), CardOf(answer)) << hand;

    // The cards come from all hands, highest first, and the list is filled up with empty cards to
    // the length asked for.
    EXPECT_EQ(TopOfColorAll(HandsOf("D2|DK"), Suit::Diamonds, 3), (Cards{CardOf("DK"), CardOf("D2"), Card::None()}));
}

// The robot is seat 0, and hearts are trump.
struct Problem {
    const char *why, *hands, *trick, *answer;
};

// Runs one style of play over a table of problems. The number of cards in the trick gives the
// robot's place in it, and an empty trick means that it leads.
void ExpectAnswers(Card (*style)(const Position&), const std::vector<Problem>& problems) {
    for (const auto& [why, hands, trick, answer] : problems)
        EXPECT_EQ(style({HandsOf(hands), CardsOf(trick), Seat(0), Suit::Hearts}), CardOf(answer)) << why;
}

TEST(WhistRobot, Follows) {
    // The text before each hand names the reason for the answer. In the first, seat 1 still holds
    // the jack, so the queen is the cheapest card that stays ahead of it. In the second the
    // partner's ace will take the trick, so the robot spends its four. In the overruff rows it
    // compares its trump with the queen of seat 1: the king goes in, the two does not.
    ExpectAnswers(GetMoveMaster, {
                                     {"second, over the next seat's best", "CAQ4|CJ|C2|", "C5", "CQ"},
                                     {"second, the partner will win", "CQ4|CJ|CA|", "C5", "C4"},
                                     {"third hand high", "CAKJ|CT||", "C92", "CA"},
                                     {"third, forcing the ace", "CK4|CA||", "CQ3", "CK"},
                                     {"third, already ruffed", "CK4|C2||", "CQ H3", "C4"},
                                     {"last, cheaply", "CAK2|||", "CQ34", "CK"},
                                     {"last, the partner's trick", "CA2|||", "C3Q4", "C2"},
                                     {"ruffs over the next seat", "HK2 D3|HQ|C2|", "C5", "HK"},
                                     {"cannot overruff", "H2 D3|HQ DAK|C2|", "C5", "D3"},
                                     {"discards from the poorest suit", "DA5 S32 H2|SAKQJ DK||", "C3Q4", "S2"},
                                     {"keeps a second-best card", "DA5 SK H2|SA DK||", "C3Q4", "D5"},
                                 });
}

TEST(WhistRobot, Leads) {
    // What the others are out of matters as much as the robot's own cards. The ace of diamonds is
    // cashed before that of clubs because seat 1 has no club and could ruff with H2. Leading D2
    // for a ruff works while the partner's H9 beats the H5 of seat 3, but not with H4.
    ExpectAnswers(GetMoveMaster, {
                                     {"draws trumps", "HA32 CA|H4|C2|H5", "", "HA"},
                                     {"no trumps to draw", "HA32 CA|C2|C3|C4", "", "CA"},
                                     {"lets the partner draw them", "HK2 CA|H4|HA63|H5", "", "H2"},
                                     {"low to the partner's ace", "CA D93 HA|CK D2|DA C3|D4", "", "D3"},
                                     {"low to the partner's king", "CA4|C2|CK|C3", "", "C4"},
                                     {"cashes where nobody ruffs", "CA DA|H2 D2|C2 D3|C3 D4", "", "DA"},
                                     {"gives the partner a ruff", "C2 D2|CA DA|C3 H9|C4 H5", "", "D2"},
                                     {"unless it is overruffed", "C2 D2|CA DA|C3 H4|C4 H5", "", "C2"},
                                     {"a singleton, to ruff later", "CK2 D2 H2|CA DA|C3 D3|C4 D4 H5", "", "D2"},
                                     {"without trumps, its best suit", "C2 DK2|CA DA|C3 D3|C4 D4", "", "D2"},
                                 });

    const auto opening = [](const char* hands) {
        return GetMoveMaster({Filled(HandsOf(hands)), {}, Seat(0), Suit::Hearts});
    };
    // The holder of the ace of trumps decides: with the partner the robot leads low towards it,
    // with an opponent it leads the king.
    EXPECT_EQ(opening("HK2||HA"), CardOf("H2"));
    EXPECT_EQ(opening("HK2|HA"), CardOf("HK"));
}

TEST(WhistRobot, TheOtherStylesDifferFromTheMaster) {
    ExpectAnswers(GetMoveEasy, {{"the first card that follows", "D2 CK3|||", "C5", "CK"}});
    // This style looks at the table and not at the next hand: C6 beats C5, although seat 1 can
    // still play the jack.
    ExpectAnswers(GetMoveMedium, {{"beats the table only", "CAQ64|CJ||", "C5", "C6"},
                                  {"leaves the partner's lead", "CA2|CK||", "CQ3", "C2"},
                                  {"never ruffs", "H2 DK|||", "C5", "DK"},
                                  {"cashes a top card", "C2 SA|CA||", "", "SA"}});
    // The queen is played over the jack of seat 1 even though the partner holds the king, a case
    // in which GetMoveMaster would keep its high card.
    ExpectAnswers(GetMoveHard, {{"covers the next seat", "CAQ64|CJ|CK|", "C5", "CQ"},
                                {"draws the last trump", "H2 CA3|H3||", "", "H2"}});
    ExpectAnswers(GetMoveExpert, {{"third hand cheaply", "CAKJ|CT||", "C92", "CJ"},
                                  {"low to the partner's second-best", "CK2 D32|CA DA|C3 DK|", "", "D2"}});

    const Hands table = HandsOf("CAKJ|CT||");
    const Cards trick = CardsOf("C92");
    const Position third{table, trick, Seat(0), Suit::Hearts};
    // Level 3 plays the ace as GetMoveMaster does in this position, and a level beyond the usual
    // range still gets an answer.
    for (const auto& [level, answer] : std::vector<std::pair<int, const char*>>{{0, "CJ"}, {3, "CA"}, {7, "CJ"}})
        EXPECT_EQ(GetMove(third, level), CardOf(answer)) << "level " << level;

    const Hands hands = Filled(HandsOf("CA23456 DK2345 SK H2"));
    EXPECT_EQ(GetMovePenalty({hands, {}, Seat(0), Suit::Hearts}, 8), CardOf("SK"));
}

TEST(WhistRobot, EveryLevelFollowsSuitThroughWholeHands) {
    Random random(2);
    for (int hand = 0; hand < 40; ++hand) {
        WhistMatch match = Dealt();
        match.UpdateWithAction(DealHand(random));
        // With 11 no opening lead can be too long: the contract allows 11 - 3 = 8 cards, and a
        // fair deal has no suit longer than seven. What remains to be tested is following suit.
        match = AfterCalls(match, {11, 0, 0, 0});
        // The match has no trump before the opening lead, yet a Position needs one, so the suit of
        // seat 0's first card is used for the whole hand.
        const Suit trump = match.cards[0].front().GetSuit();
        while (!match.RoundOver()) {
            const Position position{match.cards, match.middles, match.turn, trump};
            // Three hands in four go through GetMove at levels 0 to 2, and the fourth calls
            // GetMoveExpert directly.
            const Action play = Play(hand % 4 == 3 ? GetMoveExpert(position) : GetMove(position, hand % 4));
            // An illegal card must end the test here, before it is applied to the match.
            ASSERT_TRUE(rules.IsLegal(match, play)) << DescribeTricks(match).toStdString();
            match.UpdateWithAction(play);
        }
    }
}

TEST(WhistRobot, StandsInForAHuman) {
    Random random(1);
    // With no calls it is seat 0's turn to call; after four calls in which only seat 0 named a
    // number, the same seat has to lead. One deal therefore serves both kinds of turn.
    const auto turn = [&](const Calls& calls, bool penalty) {
        const WhistMatch match = AfterCalls(Dealt("CAKQ23 DAK2 SA2 H234|CJ DQ SK HQ|HAK"), calls);
        return rules.RobotTurn(match, {.penalty = penalty}, random);
    };
    EXPECT_EQ(turn({}, false).actions, Actions{Bid(8)});
    // A penalty turn gives up the 8 that the same hand would call, and it also reports the seat as
    // inactive.
    EXPECT_EQ(turn({}, true).actions, Actions{Bid(pass)});
    EXPECT_EQ(turn({}, true).inactive, Seat(0));
    EXPECT_EQ(turn({8, 0, 0, 0}, false).actions, Actions{Play(CardOf("CA"))});
    EXPECT_EQ(turn({7, 0, 0, 0}, true).actions, Actions{Play(CardOf("DA"))}) << "five clubs are too long for a 7";
    EXPECT_EQ(turn({7, 0, 0, 0}, false).actions, Actions{Play(CardOf("DA"))}) << "the 7 was not the robot's call";
    // A call of 1 would need a suit of -2 cards, so the length rule has to give way for the hand
    // to continue.
    EXPECT_EQ(turn({1, 0, 0, 0}, false).actions, Actions{Play(CardOf("CA"))}) << "no lead fits, yet play goes on";
}

// After three passes the robot may call with the last caller's margin, which only a call over another one has.
bool IsLongLead(const Match& before, const Actions& turn, std::size_t index) {
    const auto& match = dynamic_cast<const WhistMatch&>(before);
    // Only an opening lead by the fourth caller can qualify: the calls are complete, no trump is
    // set and three calls came before the one of the seat to play.
    if (match.trump || !match.BiddingOver() || match.CallsBefore(match.turn).size() != 3) return false;
    const Suit suit = CardInBits(TrickPayloadOf(turn[index])).GetSuit();
    // Six diamonds called as 8 after three passes match, as 6 + 2 = 8. The rules want 6 + 3 = 9
    // there and refuse the lead, which is why this turn needs an excuse.
    return GetSuitLength(match.cards[match.turn], suit) + 2 == HighestCall(match.bids);
}

TEST(WhistRobot, PlaysSoundMatches) {
    const auto describe = [](const Match& match) {
        const auto& whist = dynamic_cast<const WhistMatch&>(match);
        return DescribeTricks(whist) +
               QString::fromStdString(testing::PrintToString(std::tuple(whist.bids, whist.tricks)));
    };
    // In the second set score_limit 8 means 50 points, more than three hands of at most 13 can
    // bring, so those matches run to the hand limit unless a seek ends them.
    for (const auto& changes :
         std::vector<std::map<QString, int>>{{}, {{"hand_limit", 3}, {"score_limit", 8}}, {{"quick_hand", 1}}}) {
        ExpectSoundPlay({.rules = rules,
                         .settings = SettingsWith(rules, changes),
                         .matches = 10,
                         .describe = describe,
                         .excuse = IsLongLead});
    }
}

}  // namespace
}  // namespace tavlo::whist
