/*
 * Checks the Whist match from its settings to the final points, together with the fairness of
 * deals and the legality of calls and cards. Dealt builds a match from finished hands and a fresh
 * deal, AfterCalls applies the calls through UpdateWithAction, and PlayCards or PlayedOut takes it
 * on from there. Calls are listed in calling order, and the seat that begins moves on by one with
 * each finished hand, so the number of finished hands decides who makes the first call. Seats 0
 * and 2 form team 0, seats 1 and 3 team 1.
 */
#include "games/whist/rules/deal.h"
#include "games/whist/rules/fixture.h"
#include "games/whist/rules/legality.h"
#include "platform/base/random.h"

namespace tavlo::whist {
namespace {

using namespace harness;
using testing::ElementsAre;

// Puts the hand into its final state without playing 52 cards: the calls are applied first, as
// they need a running match, then the hands are emptied and the tricks set. The match is taken by
// value, so the caller's copy stays as it was.
WhistMatch PlayedOut(WhistMatch match, const Calls& calls, PerTeam tricks) {
    match = AfterCalls(match, calls);
    match.cards = {};
    match.tricks = tricks;
    return match;
}

TEST(WhistMatch, DecodesItsSettings) {
    const WhistMatch usual = Dealt();
    EXPECT_EQ(std::tuple(usual.maxScore, usual.handLimit, usual.byoyomi), std::tuple(25, 0, 15'000));
    // Both limits are decoded, not copied: score_limit 8 stands for 50 and 0 for 10, while
    // hand_limit 26 means no limit, stored as 0. The time goes from seconds to milliseconds.
    const WhistMatch longest = Dealt({}, {}, {{"score_limit", 8}, {"hand_limit", 26}, {"time", 120}});
    EXPECT_EQ(std::tuple(longest.maxScore, longest.handLimit, longest.byoyomi), std::tuple(50, 0, 120'000));
    const WhistMatch shortest = Dealt({}, {}, {{"score_limit", 0}, {"hand_limit", 25}, {"time", 0}});
    EXPECT_EQ(std::tuple(shortest.maxScore, shortest.handLimit, shortest.byoyomi), std::tuple(10, 25, 0));
    EXPECT_EQ(Dealt({}, {}, {{"quick_hand", 1}}).maxScore, 1);
}

TEST(WhistMatch, TheLastSeatToCallANumberDeclares) {
    // One finished hand lets seat 1 begin, so the calls 7, 0, 9, 9 belong to seats 1, 2, 3 and 0.
    // The last caller may equal the 9 and then declares.
    const WhistMatch match = AfterCalls(Dealt({}, {{0, 0}}), {7, 0, 9, 9});
    EXPECT_EQ(match.declarer, Seat(0));
    EXPECT_EQ(match.turn, Seat(0));
    EXPECT_EQ(match.PrevTurn(), Seat(0));
    EXPECT_EQ(match.UpdateText(), "9");
    // Seat 1 declares here, yet PrevTurn is seat 3, the last to act, and not the seat before the
    // declarer.
    EXPECT_EQ(AfterCalls(Dealt(), {0, 8, 0, 0}).PrevTurn(), Seat(3));
    // The 12 exceeds the 11 that a first caller may reach, and the 14 exceeds 13, the number of
    // tricks in a hand.
    EXPECT_THAT(AfterCalls(Dealt(), {12, 0, 13, 14}).bids, ElementsAre(0, 0, 13, 0)) << "too high reads as a pass";
}

TEST(WhistMatch, TheOpeningLeadMakesTrumpAndTrumpTakesTheTrick) {
    WhistMatch match = AfterCalls(Dealt("SA H5 D2|S3 HK C2|S4 S2 C3|S5 HA CA"), {7, 0, 0, 0});
    PlayCards(match, "SA345");
    EXPECT_EQ(match.trump, Suit::Spades);
    PlayCards(match, "D2 C23A");
    EXPECT_EQ(match.turn, Seat(0)) << "other suits never win";
    // Seat 2 has no heart and ruffs with the lowest spade, which still beats the king and then the
    // ace.
    PlayCards(match, "H5K S2");
    EXPECT_EQ(match.PrevTurn(), Seat(2));
    PlayCards(match, "HA");

    EXPECT_EQ(match.turn, Seat(2));
    EXPECT_EQ(match.PrevTurn(), Seat(3));
    EXPECT_EQ(match.tricks, (PerTeam{3, 0}));
    EXPECT_EQ(match.prevMiddles, CardsOf("H5K S2 HA"));
    EXPECT_TRUE(match.middles.empty());
}

TEST(WhistMatch, ScoresAHand) {
    struct Case {
        Calls calls;
        PerTeam tricks, scores;
    };
    // A kept contract earns its side the tricks taken and the others nothing. A missed 9 costs 9,
    // and the other side scores its 5 tricks. The call of 4 that brings only five tricks costs 6,
    // not 4.
    for (const auto& [calls, tricks, scores] : std::vector<Case>{
             {{9, 0, 0, 0}, {9, 4}, {9, 0}},
             {{9, 0, 0, 0}, {8, 5}, {-9, 5}},
             {{7, 8, 0, 0}, {2, 11}, {0, 11}},
             {{0, 4, 0, 0}, {8, 5}, {8, -6}},
             {{0, 0, 0, 0}, {0, 0}, {0, 0}},
         }) {
        // Adding 15 keeps scores from -13 to 13 positive, so each fits in five bits above the two
        // lowest, which hold 1 here. Scores of 9 and 0 give 24 << 7 | 15 << 2 | 1, which is 3133.
        EXPECT_EQ(PlayedOut(Dealt(), calls, tricks).CreateSummary(), (scores[0] + 15) << 7 | (scores[1] + 15) << 2 | 1);
    }
    EXPECT_TRUE(AfterCalls(Dealt(), {0, 0, 0, 0}).RoundOver());
}

TEST(WhistMatch, EndsAtASeekOrALimit) {
    // All thirteen tricks end the match at once, although 13 points are far from the limit of 25.
    EXPECT_TRUE(PlayedOut(Dealt(), {7, 0, 0, 0}, {0, 13}).Over(true));

    // The argument of Over decides whether the current hand counts: the two finished hands leave
    // team 0 at -18, and the missed 7 takes it to -25.
    const WhistMatch sinking = PlayedOut(Dealt({}, {{-9, 5}, {-9, 5}}), {7, 0, 0, 0}, {6, 7});
    EXPECT_FALSE(sinking.Over(false));
    EXPECT_TRUE(sinking.Over(true)) << "-25 reaches the limit too";

    const std::map<QString, int> threeHands{{"hand_limit", 3}};
    const WhistMatch lastDeal = Dealt({}, {{8, 0}, {0, 7}}, threeHands);
    EXPECT_FALSE(lastDeal.Over(false)) << "the last hand is still to be played";
    EXPECT_TRUE(AfterCalls(lastDeal, {0, 0, 0, 0}).Over(true));
    EXPECT_FALSE(AfterCalls(Dealt({}, {{8, 0}, {0, 8}}, threeHands), {0, 0, 0, 0}).Over(true)) << "a tie plays on";

    const std::map<QString, int> fiveHands{{"score_limit", 8}, {"hand_limit", 5}};
    const WhistMatch fifth = Dealt({}, {{12, 0}, {0, 12}, {0, 0}, {0, 0}}, fiveHands);
    EXPECT_EQ(fifth.maxScore, 50);
    EXPECT_FALSE(AfterCalls(fifth, {0, 0, 0, 0}).Over(true)) << "12 : 12 after the fifth hand";
    // Seat 1 begins this hand, so the 7 is a contract of team 1. Its seven tricks lift it from 11
    // to 18, and team 0 gets nothing for its six.
    const WhistMatch sixth = Dealt({}, {{12, 0}, {0, 11}, {0, 0}, {0, 0}, {0, 0}}, fiveHands);
    EXPECT_EQ(sixth.firstTurn, Seat(1));
    EXPECT_TRUE(PlayedOut(sixth, {7, 0, 0, 0}, {6, 7}).Over(true)) << "12 : 18 after the sixth";
}

TEST(WhistMatch, RefusesWhatCannotBeApplied) {
    DealOrder twice = OrderOf({});
    twice.back() = twice.front();
    // Each action meets a fresh match, so one refusal cannot influence the next. The ace of hearts
    // is a real card, but seat 1 holds it while seat 0 is to lead.
    for (const Action& action : {Play(CardOf("HA")), Play(Card(63)), EncodeDeal(twice), Action(QString("FMEP")),
                                 Action(0), Action(QString("FcEvAA=="))}) {
        EXPECT_THROW(AfterCalls(Dealt("|HA"), {7, 0, 0, 0}).UpdateWithAction(action), DecodeError) << action.ToValue();
    }

    WhistMatch match = Dealt();
    match.UpdateWithAction(Action(3));
    EXPECT_EQ(match.a, 2) << "the unused kind is counted";
    EXPECT_EQ(match.ActionName(), "deal");
}

TEST(WhistDeal, KeepsAFairOrderAndReplacesAnother) {
    Random random(1);
    const DealOrder fair = OrderOf("SA234567 H23 C23 D23|HA|CA|DA");
    EXPECT_EQ(DecodeDeal(DealHand(random, fair)), fair);
    // A suit of seven passes above, and here one of eight fails. The second hand fails with
    // nothing higher than a ten.
    for (const char* hands : {"SA2345678 H23 C23 D2|HA|CA|DA", "S2345 H234 C234 D23T|HA|CA|DA"}) {
        EXPECT_FALSE(Validate(OrderOf(hands))) << hands;
        EXPECT_TRUE(Validate(DecodeDeal(DealHand(random, OrderOf(hands)))));
    }
}

TEST(WhistLegality, CallsRunFromTheShortestSuitToTheCeiling) {
    struct Case {
        const char* hand;
        Calls earlier;
        int lowest, highest;
    };
    // The lowest call is the shortest suit held plus three, with voids left out: 7-5-1 gives 1 + 3
    // = 4. A fourth caller who follows a real call adds only two, so 6 + 2 = 8 in the last row,
    // and may equal the highest call instead of beating it. The ceiling is 11 plus one for each
    // earlier call.
    for (const auto& [hand, earlier, lowest, highest] : std::vector<Case>{
             {"C2345 D234 S234 H234", {}, 6, 11},
             {"C2345678 D23456 S2", {}, 4, 11},
             {"C2345 D2345 S234 H23", {9}, 10, 12},
             {"C23456 D2345 S2345", {0, 0, 8}, 8, 14},
             {"C23456 D2345 S2345", {0, 0, 0}, 7, 14},
             {"C234567 D2345678", {7, 0, 0}, 8, 14},
         }) {
        WhistMatch match = AfterCalls(Dealt(), earlier);
        match.cards[match.turn] = CardsOf(hand);
        for (int call = -1; call <= 15; ++call) {
            const bool allowed = call == pass || (call >= lowest && call <= highest);
            EXPECT_EQ(CanBid(match, call), allowed) << hand << " calls " << call;
            // For the fourth caller CanBid goes up to 14, but IsLegal stops at the 13 tricks of a
            // hand.
            EXPECT_EQ(rules.IsLegal(match, Bid(call)), allowed && call <= 13);
        }
    }
}

TEST(WhistLegality, TheOpeningSuitMustBeShortEnoughForTheContract) {
    // A suit may open if its length plus three stays within the contract, so an 8 allows five
    // cards. Only a last caller who outbid someone adds two, which allows six. Seat 2 begins here,
    // so the margin must follow the order of calling and not the seat number.
    for (const auto& [calls, longest] : std::vector<std::pair<Calls, int>>{
             {{8, 0, 0, 0}, 5}, {{7, 0, 0, 8}, 6}, {{0, 0, 0, 8}, 5}, {{7, 0, 8, 0}, 5}}) {
        WhistMatch match = AfterCalls(Dealt({}, {{0, 0}, {0, 0}}), calls);
        match.cards[match.turn] =
            CardsOf("C" + QString("2345678").left(longest) + " D" + QString("2345678").left(longest + 1));
        EXPECT_TRUE(CanPlay(match, CardOf("C2")));
        EXPECT_FALSE(CanPlay(match, CardOf("D2")));
    }
}

TEST(WhistLegality, PlayersFollowSuitWithCardsOfTheirOwnAfterTheCalls) {
    WhistMatch match = AfterCalls(Dealt("H2|H3 S2|S3456789 C234567"), {11, 0, 0});
    // Seat 3 offers a card of its own, but it has yet to call.
    EXPECT_FALSE(rules.IsLegal(match, Play(match.cards[3].front())));
    match.UpdateWithAction(Bid(pass));
    EXPECT_FALSE(rules.IsLegal(match, Bid(pass)));

    PlayCards(match, "H2");
    EXPECT_FALSE(rules.IsLegal(match, Play(CardOf("S2"))));
    EXPECT_FALSE(rules.IsLegal(match, Play(CardOf("H2"))));
    PlayCards(match, "H3");
    // Seat 2 was dealt thirteen spades and clubs, so it cannot follow the heart and may play what
    // it likes.
    EXPECT_TRUE(rules.IsLegal(match, Play(CardOf("S3"))));
}

TEST(WhistVerdicts, ASeekOutweighsTheTotals) {
    struct Case {
        std::vector<PerTeam> hands;
        bool seek;
        int winner, won, lost;
    };
    const qint64 rankC = 600;
    // Without a seek the winners get four times the difference and the losers pay it once: 31 to
    // 18 gives 52 and -13. A seek pays 200 and -50 even when the other side leads, as with 24 to
    // 13. Level totals go to team 1 but move no points.
    for (const auto& [hands, seek, winner, won, lost] : std::vector<Case>{
             {{{12, 0}, {12, 0}, {7, 0}, {0, 9}, {0, 9}}, false, 0, 52, -13},
             {{{0, 12}, {0, 12}, {13, 0}}, true, 0, 200, -50},
             {{{12, 0}, {12, 0}, {0, 13}}, true, 1, 200, -50},
             {{{8, 0}, {0, 8}}, false, 1, 0, 0},
         }) {
        const WhistMatch match = Dealt({}, hands);
        EXPECT_EQ(rules.IsSaimah(match), seek);
        for (const Seat seat : allSeats) {
            EXPECT_EQ(rules.HasWon(seat, match), seat.Team() == winner);
            EXPECT_EQ(rules.GetReceivedPoints(seat, rankC, match), seat.Team() == winner ? won : lost);
        }
    }
    const qint64 rankD = 0;
    EXPECT_EQ(rules.GetReceivedPoints(Seat(1), rankD, Dealt({}, {{12, 0}, {12, 0}, {7, 0}, {0, 9}, {0, 9}})), -3)
        << "13 x -0.3 rounds up";
}

}  // namespace
}  // namespace tavlo::whist
