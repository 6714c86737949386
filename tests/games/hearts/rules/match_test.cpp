/*
 * Checks the hearts rules from the packed formats through passing and tricks to scores, limits and
 * final verdicts. Most tests start from Dealt, which builds a match from a node with given
 * finished hands; Passed then brings it to the first lead, and PlayedOut jumps to the end of a
 * hand by setting the fields directly. The deal gives each seat one whole suit, so the origin of a
 * card stays visible after the passes.
 */
#include "games/harness/random_play.h"
#include "games/harness/trick_fixtures.h"
#include "games/hearts/rules/deal.h"
#include "games/hearts/rules/hearts_match.h"
#include "games/hearts/rules/hearts_rules.h"
#include "games/hearts/rules/legality.h"
#include "games/hearts/rules/points.h"

namespace tavlo::hearts {
namespace {

using namespace harness;
using testing::ElementsAre;
using Scores = PerSeat<int>;

const HeartsRules rules;

// A match in which each seat has just been dealt a suit. In the finished hands, whoever gained was heartless.
HeartsMatch Dealt(const std::vector<Scores>& finished = {}, const std::map<QString, int>& changes = {}) {
    std::vector<tools::HandRecord> records;
    for (const Scores& scores : finished) {
        // The opening moves on by one seat with each finished hand, so after one hand seat 1
        // begins and after two seat 2.
        Summary summary{.nextFirstTurn = Seat(0).Next(records.size() + 1), .scores = scores, .queenEater = Seat(3)};
        for (const Seat seat : allSeats) summary.heartless[seat] = scores[seat] > 0;
        records.push_back({.summary = summary.Pack()});
    }
    // Seat 0 gets the clubs, seat 1 the diamonds, seat 2 the spades and seat 3 the hearts.
    const Actions deal{EncodeDeal(OrderOf("CA23456789TJQK|DA23456789TJQK|SA23456789TJQK|HA23456789TJQK"))};
    return HeartsMatch(tools::NodeOf(SettingsWith(rules, changes), records, deal));
}

Action PassOf(int seat, const QString& text) {
    const Cards cards = CardsOf(text);
    // The first four cards are passed and further ones ignored; the text must name at least four.
    return SelectDees({Seat(seat), {cards[0], cards[1], cards[2], cards[3]}});
}

HeartsMatch Passed(HeartsMatch match) {
    // The turn moves on after each pass, so the suit is looked up again each time. This needs a
    // fresh deal, in which every seat still holds its own suit.
    for (int i = 0; i < seatCount; ++i)
        match.UpdateWithAction(PassOf(match.turn.Index(), QString("CDSH")[match.turn.Index()] + QString("K2A3")));
    return match;
}

HeartsMatch PlayedOut(HeartsMatch match, Scores points) {
    // Only the hand's own fields are set. The match scores stay as they were, so a verdict on the
    // result has to work out this hand's points itself.
    match.cards = {};
    match.heartCounts = points;
    return match;
}

TEST(HeartsMatch, DecodesItsSettings) {
    const HeartsMatch usual = Dealt();
    EXPECT_EQ(std::tuple(usual.maxScore, usual.handLimit, usual.byoyomi), std::tuple(51, 0, 10'000));
    // The setting is a choice, not an amount: 0 stands for 21 and 8 for 101.
    EXPECT_EQ(Dealt({}, {{"score_limit", 8}}).maxScore, 101);
    EXPECT_EQ(Dealt({}, {{"score_limit", 0}}).maxScore, 21);
    EXPECT_EQ(Dealt({}, {{"quick_hand", 1}}).maxScore, 1);
}

TEST(HeartsFormat, PacksActionsAndSummariesBitForBit) {
    // The low two bits tell the kind of action: 51 << 2 | 2 is 206 for a play, while a pass ends
    // in 1. A pass then holds the seat in two bits and four cards of six bits, the first one
    // highest.
    EXPECT_EQ(Play(Card(51)).Code(), 206);
    const Pass pass{Seat(2), {Card(12), Card(5), Card(40), Card(37)}};
    EXPECT_EQ(SelectDees(pass).Code(), 12 << 22 | 5 << 16 | 40 << 10 | 37 << 4 | 2 << 2 | 1);
    EXPECT_EQ(DecompressDees(CompressDees(pass)), pass);

    HeartsMatch match = PlayedOut(Dealt(), {0, 13, 7, 0});
    match.currQueenEater = Seat(2);
    // The points {0, 13, 7, 0} score 10, -13, -7 and 10, and each is stored with 20 added, as 30,
    // 7, 13 and 30. Below them, 1001 marks seats 0 and 3 as heartless, and 01 is the seat that
    // opens the next hand.
    EXPECT_EQ(match.CreateSummary(), 2LL << 31 | 1 << 30 | 30 << 24 | 7 << 18 | 13 << 12 | 30 << 6 | 0b1001'01);
    EXPECT_THROW(Summary::Unpack(5LL << 31), DecodeError);
}

TEST(HeartsMatch, CardsChangeHandsWithTheFourthPass) {
    HeartsMatch match = Dealt({Scores{}});
    match.UpdateWithAction(PassOf(1, "D4567"));
    match.UpdateWithAction(PassOf(1, "DK2A3"));
    EXPECT_EQ(match.turn, Seat(2)) << "a second pass replaces the first";
    // The text has one section for each seat and keeps the order in which the cards were passed.
    EXPECT_EQ(match.UpdateText(), "|25,14,13,15||");

    match.UpdateWithAction(PassOf(2, "SK2A3"));
    match.UpdateWithAction(PassOf(3, "HK2A3"));
    EXPECT_EQ(match.turn, Seat(0)) << "three passes from seat 1";

    match = Passed(Dealt({Scores{}}));
    // The cards go to the next seat: seat 0 has given its clubs to seat 1 and holds the hearts of
    // seat 3. The turn is back with the opener.
    EXPECT_EQ(match.cards[0], CardsOf("C456789TJQ HA23K"));
    EXPECT_EQ(match.cards[1], CardsOf("CA23K D456789TJQ"));
    EXPECT_EQ(match.turn, Seat(1));
    EXPECT_EQ(match.PrevTurn(), Seat(0));
}

TEST(HeartsMatch, RefusesWhatCannotBeApplied) {
    // A card passed twice, a passed card from another suit than the seat holds, and a played card
    // that it does not hold.
    for (const Action& action : {PassOf(0, "C2234"), PassOf(0, "C234 D2"), Play(CardOf("D2"))}) {
        EXPECT_FALSE(rules.IsLegal(Dealt(), action));
        EXPECT_THROW(Dealt().UpdateWithAction(action), DecodeError);
    }
    EXPECT_THROW(Passed(Dealt()).UpdateWithAction(PassOf(0, "C4567")), DecodeError) << "a fifth pass";
    // Turn order is asked of IsLegal alone; UpdateWithAction does take a pass from a seat that is
    // not on turn, as when one is replaced.
    EXPECT_FALSE(rules.IsLegal(Dealt(), PassOf(1, "D2345"))) << "out of turn";
    EXPECT_FALSE(rules.IsLegal(Dealt(), Play(CardOf("C2")))) << "before the passes";
}

TEST(HeartsMatch, TheHighestCardOfTheLedSuitTakesThePoints) {
    HeartsMatch match = Passed(Dealt());
    // Seat 1 wins with the ace of clubs and takes 7 for the queen of spades and 1 for the heart.
    PlayCards(match, "CQA SQ H4");
    EXPECT_EQ(match.turn, Seat(1));
    EXPECT_EQ(match.heartCounts, (Scores{0, 8, 0, 0}));
    EXPECT_EQ(match.heartsEaten[1], CardsOf("SQ H4"));
    EXPECT_EQ(match.currQueenEater, Seat(1));
    EXPECT_EQ(match.prevMiddles, CardsOf("CQA SQ H4"));
    EXPECT_TRUE(match.heartsJustBroken);

    // The finished trick stays readable until the next one begins, and the mark for broken hearts
    // goes with it.
    PlayCards(match, "D42 H5");
    EXPECT_TRUE(match.prevMiddles.empty());
    EXPECT_FALSE(match.heartsJustBroken);
    PlayCards(match, "HA");
    EXPECT_EQ(match.turn, Seat(1)) << "an ace of another suit never wins";
}

TEST(HeartsMatch, ScoresAddUpToZero) {
    // Without a clean seat, each score is 5 less the points. Clean seats otherwise share the 20:
    // three get 6 each, and the loser pays 18 instead of 20 to keep the sum at zero. Points that
    // add up to 3 score nothing.
    for (const auto& [points, scores] : std::vector<std::pair<Scores, Scores>>{
             {{2, 8, 5, 5}, {3, -3, 0, 0}},
             {{0, 1, 7, 12}, {20, -1, -7, -12}},
             {{0, 13, 7, 0}, {10, -13, -7, 10}},
             {{0, 0, 0, 20}, {6, 6, 6, -18}},
             {{5, 5, 5, 5}, {0, 0, 0, 0}},
             {{0, 3, 0, 0}, {0, 0, 0, 0}},
         }) {
        EXPECT_EQ(GetScores(points), scores);
    }
}

TEST(HeartsMatch, AFirstHandInWhichNobodyStaysCleanIsVoid) {
    HeartsMatch first = Passed(Dealt());
    first.heartCounts = {2, 8, 5, 5};
    EXPECT_FALSE(first.RoundOver()) << "before the first card";
    // A card has to be on the table before the hand can be void. The second match has a finished
    // hand behind it, so the same points do not end it. The void hand scores zeros, where
    // GetScores would give 3 and -3.
    PlayCards(first, "C4");
    HeartsMatch second = Passed(Dealt({Scores{}}));
    PlayCards(second, "CA");
    first.heartCounts = second.heartCounts = {2, 8, 5, 5};
    EXPECT_TRUE(first.RoundOver());
    EXPECT_EQ(Summary::Unpack(first.CreateSummary()).scores, Scores{});
    EXPECT_FALSE(second.RoundOver());
}

TEST(HeartsMatch, EndsAtALimitOnlyWithOneLeader) {
    const Scores earlier{20, -1, -7, -12};
    const auto endsWith = [&](Scores points, const std::map<QString, int>& changes) {
        return PlayedOut(Dealt({earlier}, changes), points).Over(true);
    };
    // The limit here is 31. A lone clean seat gains 20 and reaches 40; sharing the gain, it stops
    // at 30 and the lowest seat at -25, so neither end gets there.
    EXPECT_TRUE(endsWith({0, 7, 7, 6}, {{"score_limit", 1}}));
    EXPECT_FALSE(endsWith({0, 0, 7, 13}, {{"score_limit", 1}}));
    EXPECT_TRUE(endsWith({0, 0, 1, 19}, {{"score_limit", 1}})) << "-31 reaches the limit too";
    EXPECT_TRUE(endsWith({0, 0, 7, 13}, {{"hand_limit", 2}}));
    EXPECT_FALSE(endsWith({1, 0, 7, 12}, {{"hand_limit", 2}})) << "19 against 19";
    EXPECT_FALSE(Dealt({earlier}, {{"hand_limit", 2}}).Over(false)) << "the last hand is still to be played";

    EXPECT_TRUE(Dealt({{20, 5, -10, -15}, {11, 5, -10, -6}}, {{"score_limit", 1}}).Over(false)) << "31, 10, -20, -21";
    const HeartsMatch tied = PlayedOut(Dealt({{20, 5, -10, -15}, {5, 20, -10, -15}}, {{"hand_limit", 3}}), {});
    EXPECT_FALSE(tied.Over(true)) << "25, 25, -20, -30 after the last hand";

    const HeartsMatch quick = Dealt({}, {{"quick_hand", 1}});
    EXPECT_TRUE(PlayedOut(quick, {0, 8, 7, 5}).Over(true));
    EXPECT_FALSE(PlayedOut(quick, {0, 10, 10, 0}).Over(true)) << "two clean seats share the lead";
}

TEST(HeartsMatch, CopiesTheResultsOfFinishedHands) {
    HeartsMatch shown = Dealt();
    shown.CopyScores(Dealt({{20, -1, -7, -12}, {10, 10, -7, -13}}));
    EXPECT_THAT(shown.scores, ElementsAre(30, 9, -14, -25));
    // Rounds are kept by seat and then by hand, so seat 1 has -1 and 10, which add up to 9.
    EXPECT_THAT(shown.rounds[1], ElementsAre(-1, 10));
    EXPECT_THAT(shown.queenEaters, ElementsAre(Seat(3), Seat(3)));
    EXPECT_EQ(shown.heartlessRounds, (Scores{2, 1, 0, 0}));
}

TEST(HeartsDeal, WantsALowCardAndFewHighOnesInEveryHand) {
    // The second hand is the first with the queen of clubs in place of D5, one high card too many.
    // The third has nothing from 2 to 4, and its ace does not count as low. The twos give the
    // other seats a low card.
    EXPECT_TRUE(Validate(OrderOf("SQ CAK DAJ HT C256789 D5|H2|S2|D2")));
    EXPECT_FALSE(Validate(OrderOf("SQ CAKQ DAJ HT C256789|H2|S2|D2")));
    EXPECT_FALSE(Validate(OrderOf("CA56789 D56789 S56|H2|S2|D2")));
}

TEST(HeartsLegality, OnlyTheOpeningLeadAndFollowingSuitAreRestricted) {
    struct Case {
        const char *hand, *trick, *allowed;
    };
    // Leading from thirteen cards, a seat must prefer its club to spades and hearts, and the queen
    // of spades to hearts. The hand of three is past the opening and may lead anything. A seat
    // that cannot follow may discard freely, points included.
    for (const auto& [hand, trick, allowed] : std::vector<Case>{
             {"C2 SA23456789TJ H2", "", "C2"},
             {"SQ HA23456789TJQ", "", "SQ"},
             {"HA23456789TJQK", "", "HA23456789TJQK"},
             {"C2 SQ H2", "", "C2 SQ H2"},
             {"C2 SQ H2", "C5", "C2"},
             {"D2 SQ HA23456789TJ", "C5", "D2 SQ HA23456789TJ"},
         }) {
        HeartsMatch match = Passed(Dealt());
        match.cards[0] = CardsOf(hand);
        match.middles = CardsOf(trick);
        for (const Card card : match.cards[0]) EXPECT_EQ(CanPlay(match, card), Holds(CardsOf(allowed), card)) << hand;
    }
}

TEST(HeartsVerdicts, TheSpreadOfTheTableIsTheStake) {
    const std::vector<Scores> hands{{20, -1, -7, -12}, {20, -1, -1, -18}};
    const HeartsMatch match = Dealt(hands);
    const qint64 rankC = 600;
    for (const Seat seat : allSeats) {
        EXPECT_EQ(rules.HasWon(seat, match), seat == Seat(0));
        // The totals are 40, -2, -8 and -30, a spread of 70. Each loser pays that amount, whatever
        // its own score, and the winner gets four times as much.
        EXPECT_EQ(rules.GetReceivedPoints(seat, rankC, match), seat == Seat(0) ? 280 : -70);
    }
    EXPECT_TRUE(rules.IsSaimah(match));
    EXPECT_FALSE(rules.IsSaimah(Dealt(hands, {{"quick_hand", 1}})));
    // Seat 0 still leads, but the void hand breaks its run of clean hands, which the special win
    // needs.
    EXPECT_FALSE(rules.IsSaimah(Dealt({Scores{}, hands[0], hands[1]}))) << "nobody is clean in a void hand";
}

}  // namespace
}  // namespace tavlo::hearts
