/*
 * Drives the match itself: how actions and settings are packed, how a hand is dealt and voted on,
 * what a turn changes and can undo, and which actions are refused with a DecodeError. Actions go
 * straight to UpdateWithAction, which carries out some moves that CanPlay would turn down.
 */
#include "core/codec.h"
#include "games/zamrok/rules/fixture.h"
#include "games/zamrok/rules/summary.h"

namespace tavlo::zamrok {
namespace {

using testing::UnorderedElementsAreArray;

// The deal is made for a throwaway match with the same settings, then replayed from a node that
// also holds the earlier hands.
ZamrokMatch Dealt(const Changes& changes, const std::vector<qint64>& summaries = {}) {
    Random random(1);
    return ZamrokMatch(NodeWith(changes, summaries, {DealHand(ZamrokMatch(NodeWith(changes)), random)}));
}

std::string Last(const Match& match) { return (match.ActionName() + ' ' + match.UpdateText()).toStdString(); }

// The low four bits give the kind and the arguments sit above them: discarding card 51 is 51 << 4
// | 3 = 819. A meld stores its cards one higher, so 3, 4 and 105 become 4, 5 and 106. A change
// here would make stored matches unreadable.
TEST(ZamrokFormats, ActionsAndSettingsKeepTheirBits) {
    const std::pair<Action, qint64> cases[] = {
        {DrawFromDeck(), 4},
        {DrawFromDiscards(true), 21},
        {Discard(CardId(51)), 819},
        {InvalidDiscard(CardId::FreeJoker()), 1875},
        {AddToMeld(Seat(2), 1, CardId(7), false), 7 << 4 | 2 << 12 | 1 << 14 | 6},
        {AddToMeld(Seat(0), 0, CardId::FreeJoker(), true), 200 << 4 | 1 << 16 | 6},
        {AddMeld({CardId(3), CardId(4), CardId(105)}), 1 | 4 << 4 | 5 << 12 | 106 << 20},
        {RemoveMeld(3), 50},
        {RemoveFromMeld(1, Seat(2)), 151},
        {RedealVote(true), 24}};
    for (const auto& [action, code] : cases) EXPECT_EQ(action.Code(), code);

    // Seven cards of eight bits above the four for the kind take 60 bits; an eighth would not fit
    // in 64.
    const Meld longest = CardsOf("H8 H7 H6 H5 H4 H3 *H2");
    EXPECT_EQ(Decode(AddMeld(longest)).cards, longest);
    EXPECT_EQ(ZamrokRules().PackMatchSettings(0, DefaultOf).AsInteger(),
              51 << 2 | 2 << 10 | 4 << 12 | 1 << 15 | 1 << 20 | 15 << 23);
    // The first argument fills the low two bits and also changes the defaults above it: 51 becomes
    // 150, and bit 15 is clear.
    EXPECT_EQ(ZamrokRules().PackMatchSettings(2, DefaultOf).AsInteger(),
              2 | 150 << 2 | 2 << 10 | 4 << 12 | 1 << 20 | 15 << 23);
    EXPECT_EQ(GetElim(ScoringSystem::cardPoints, 3, PlayerCount::teams), 1000);
    EXPECT_EQ(GetElim(ScoringSystem::fifties, 0, PlayerCount::four), 3);
}

TEST(ZamrokDeal, EachSetIsShuffledOnItsOwn) {
    Random random(1);
    const Action deal = DealHand(ZamrokMatch(NodeWith({{"card_sets", 2}, {"jokers", 1}})), random);
    const std::vector<int> codes = DecompressString(deal.Text(), 4, 6);
    ASSERT_EQ(codes.size(), 107);  // With the padding.
    // One set is 52 cards and a joker. Were both sets shuffled together, some card would almost
    // surely turn up twice among the first 53.
    const std::set<int> first(codes.begin(), codes.begin() + 53);
    EXPECT_EQ(first.size(), 53);
    EXPECT_TRUE(first.contains(53));
    // The last code is the padding and is left out.
    EXPECT_EQ(first, std::set(codes.begin() + 53, codes.end() - 1));
}

TEST(ZamrokDeal, PackingRaisesTheCardSetsUntilTheSeatsCanBeDealt) {
    // Two players sit at seats 0 and 2. The first to play gets 15 cards, the other 14, and 25 stay
    // in the deck: 54 in all, one set with two jokers.
    const ZamrokMatch two = Dealt({{"card_sets", 0}});
    EXPECT_EQ(two.cards[0].size(), 15);
    EXPECT_EQ(two.cards[1].size(), 0);
    EXPECT_EQ(two.cards[2].size(), 14);
    EXPECT_EQ(two.deck.size(), 25);
    EXPECT_EQ(Dealt({{"card_sets", 1}, {"playerCount", 1}}).decks, 1);
    // Four seats need 15 + 3 * 14 = 57 cards, more than one set of 54, while three need 43.
    EXPECT_EQ(Dealt({{"card_sets", 1}, {"playerCount", 2}}).decks, 2);
}

// Other players write the deal, so a first seat that is out of the match is refused.
TEST(ZamrokDeal, RefusesAFirstSeatOutOfTheMatch) {
    Random random(1);
    // Two players leave seat 1 empty, yet the summary names it as the next to start.
    const ZamrokMatch outFirst(NodeWith({{"playerCount", 0}}, {Summary{Seat(1)}.Pack()}));
    EXPECT_THROW(outFirst.Clone()->UpdateWithAction(DealHand(outFirst, random)), DecodeError)
        << "an excluded seat cannot be first";
}

// With four seats the vote starts after seat 1, the first to play. A seat with 40 points is out
// and passed over: with seats 0 and 2 out, seat 3 votes and then seat 1.
TEST(ZamrokVote, GoesRoundTheSeatsInPlayUntilOneWantsToPlay) {
    const struct {
        int playerCount;
        Summary previous;
        std::vector<int> voters;
    } cases[] = {{0, {Seat(2)}, {2, 0}},
                 {1, {Seat(1)}, {1, 3, 0}},
                 {2, {Seat(1)}, {2, 3, 0}},
                 {2, {Seat(1), {0, 0, 40, 0}}, {3, 0}},
                 {2, {Seat(1), {40, 0, 40, 0}}, {3, 1}}};
    for (const auto& [playerCount, previous, voters] : cases) {
        ZamrokMatch match = Dealt({{"playerCount", playerCount}}, {previous.Pack()});
        for (const int voter : voters) {
            ASSERT_FALSE(match.VotingFinished());
            EXPECT_EQ(match.turn.Index(), voter);
            // At every step a copy tries a yes, which ends the vote and gives the turn to the
            // first seat, whoever voted; the match itself goes on with a no.
            ZamrokMatch played = match;
            played.UpdateWithAction(RedealVote(true));
            EXPECT_TRUE(played.VotingFinished() && !played.RoundOver() && played.turn == previous.nextFirstTurn);
            match.UpdateWithAction(RedealVote(false));
            EXPECT_EQ(match.PrevTurn().Index(), voter);
        }
        EXPECT_TRUE(match.RoundOver());
        // A hand everybody declined scores nothing and keeps the same first seat.
        EXPECT_EQ(match.CreateSummary(), Summary{previous.nextFirstTurn}.Pack());
    }
}

TEST(ZamrokTurn, PuttingBackAndRefusedDiscardsCostAPenaltyAndKeepTheTurn) {
    const std::pair<Changes, int> cases[] = {
        {{}, 3}, {{{"scoringSystem", 1}}, 30}, {{{"scoringSystem", 2}}, 0}, {{{"penalties", 0}}, 0}};
    for (const auto& [changes, points] : cases) {
        ZamrokMatch match = BeforeDraw("C5 C9", "D4", changes);
        // The refused discard costs one penalty and putting D4 back below costs a second, hence 2
        // * points.
        Apply(match, {DrawFromDiscards(true), InvalidDiscard(Named("C5"))});
        EXPECT_EQ(Last(match), "invalidDiscard 4");
        Apply(match, {Discard(Named("D4"))});
        // The text gives card ids, counted from C2 as 1 and D2 as 14, so D4 is 16.
        EXPECT_EQ(Last(match), "returnDiscard 16");
        EXPECT_EQ(match.penalties[0], 2 * points);
        EXPECT_EQ(match.Hand(), CardsOf("C5 C9"));
        EXPECT_TRUE(match.turn == Seat(0) && !match.drew && match.discard == Named("D4"));
    }
}

// An opening of 60 lifts the minimum from 51 to 60, unless the setting fixes it or another seat
// already has melds.
TEST(ZamrokTurn, TheOnlySeatWithMeldsRaisesTheMinimum) {
    const auto minimumAfterOpening = [](const Changes& changes, const char* othersMelds) {
        ZamrokMatch match = Position("CK DK SK CQ DQ SQ H2 H7", changes);
        Commit(match, 2, othersMelds);
        Apply(match, {AddMeld(CardsOf("CK DK SK")), AddMeld(CardsOf("CQ DQ SQ")), Discard(Named("H2"))});
        EXPECT_EQ(match.melds[0].size(), 2);
        return match.minMeld;
    };
    EXPECT_EQ(minimumAfterOpening({}, ""), 60);
    EXPECT_EQ(minimumAfterOpening({{"fixed_meld", 1}}, ""), 51);
    EXPECT_EQ(minimumAfterOpening({}, "C7 C6 C5"), 51);
}

TEST(ZamrokTurn, LayingAddsTimeUpToTwentySecondsUntilTheDiscard) {
    ZamrokMatch match = Position("C2 C3 C4 D2 D3 D4 S2 S3 S4 H5 H6 H7 H8 H9");
    Apply(match, {AddMeld(CardsOf("C4 C3 C2")), AddMeld(CardsOf("D4 D3 D2")), AddMeld(CardsOf("S4 S3 S2"))});
    // A meld adds five seconds.
    EXPECT_EQ(match.addedTime, 15);
    Apply(match, {AddMeld(CardsOf("H7 H6 H5")), AddToMeld(Seat(0), 3, Named("H8"), false)});
    // The fourth meld reaches 20, so the addition, worth three more, changes nothing.
    EXPECT_EQ(match.addedTime, 20);
    Apply(match, {Discard(Named("H9"))});
    EXPECT_EQ(match.addedTime, 0);
}

TEST(ZamrokTurn, TakingBackAnOpeningUndoesWhatItAllowed) {
    const char* hand = "CK DK SK S6 S8 H2 H7";
    ZamrokMatch match = Position(hand);
    Commit(match, 2, "S7 *S6 S5");
    Apply(match, {AddMeld(CardsOf("SK DK CK"))});
    EXPECT_EQ(Last(match), "meld 38|25|12");
    // S6, id 31, takes the joker's place in the run, and the joker moves to the hand.
    Apply(match, {AddToMeld(Seat(2), 0, Named("S6"), false)});
    EXPECT_EQ(Last(match), "addToMeldJoker 31|0|2|31|0");
    // The last argument picks the low end of S7 S6 S5, so the joker becomes S4: id 29, written as
    // 129 for a joker.
    Apply(match, {AddToMeld(Seat(2), 0, Named("*"), true)});
    EXPECT_EQ(Last(match), "addToMeld 129|0|2|200|1");
    // One meld and two additions: 5 + 3 + 3.
    EXPECT_EQ(match.addedTime, 11);

    // Without the opening the additions to seat 2's run cannot stand, so they come back too and
    // the run regains its joker.
    Apply(match, {RemoveMeld(0)});
    EXPECT_EQ(Last(match), "removeMeld 0$38|25|12");
    EXPECT_THAT(match.Hand(), UnorderedElementsAreArray(CardsOf(hand)));
    EXPECT_EQ(match.curMelds[2], MeldsOf("S7 *S6 S5"));
}

TEST(ZamrokTurn, TakingBackAdditionsCostsTheJokerTheyFreed) {
    ZamrokMatch match = Position("S6 S8 H2");
    Commit(match, 0, "S7 *S6 S5, CK DK SK");
    Apply(match, {AddToMeld(Seat(0), 0, Named("S6"), false), AddToMeld(Seat(0), 0, Named("S8"), false)});

    ZamrokMatch spent = match;
    // The joker now lies in the kings, so meld 0 cannot be given back the one it had.
    Apply(spent, {AddToMeld(Seat(0), 1, Named("*"), false)});
    EXPECT_THROW(spent.UpdateWithAction(RemoveFromMeld(0, Seat(0))), DecodeError);

    Apply(match, {RemoveFromMeld(0, Seat(0))});
    EXPECT_EQ(Last(match), "removeFromMeld 33|31$0$0");
    EXPECT_THAT(match.Hand(), UnorderedElementsAreArray(CardsOf("S6 S8 H2")));
    // Equal lists mean nothing laid this turn is left in the meld.
    EXPECT_EQ(match.curMelds[0], match.melds[0]);
}

TEST(ZamrokDecoder, ThrowsForWhatCannotBeCarriedOut) {
    ZamrokMatch match = Position("C5 C6 *");
    // Four sevens and a run of thirteen are both full, so a joker fits neither.
    Commit(match, 2, "H7 S7 D7 C7, SA SK SQ SJ ST S9 S8 S7 S6 S5 S4 S3 S2");
    match.deck.clear();
    // Among these, C7 is not in the hand, joker 152 stands for a heart that cannot follow C5 C6,
    // and seat 2 has no third meld.
    const Action cases[] = {AddMeld(CardsOf("C5 C6 C7")),
                            AddMeld({CardId(4), CardId(5), CardId(152)}),
                            AddToMeld(Seat(2), 0, Named("H9"), false),
                            AddToMeld(Seat(2), 0, Named("*"), false),
                            AddToMeld(Seat(2), 1, Named("*"), false),
                            AddToMeld(Seat(2), 2, Named("C5"), false),
                            RemoveMeld(0),
                            RemoveFromMeld(0, Seat(1)),
                            DrawFromDeck(),
                            DrawFromDiscards(false),
                            Discard(CardId(52)),
                            Deal(CardsOf("C2 C3")),
                            Deal(Cards(216, CardId(60))),
                            Action(0),
                            Action(QString("BA=="))};
    for (const Action& action : cases)
        EXPECT_THROW(match.Clone()->UpdateWithAction(action), DecodeError) << action.ToValue();
    EXPECT_THROW(ZamrokMatch{NodeWith({{"elimination", 4}})}, DecodeError);

    ZamrokMatch full = Position("C5 C6 C7 H2");
    // Four melds are the most a seat may have on the table.
    Commit(full, 0, "CK DK SK, CQ DQ SQ, CJ DJ SJ, CT DT ST");
    EXPECT_THROW(full.UpdateWithAction(AddMeld(CardsOf("C5 C6 C7"))), DecodeError) << "a fifth meld";

    const qint64 counted = match.a;
    // Kind 12 passes without a throw, unlike Action(0) above.
    match.UpdateWithAction(Action(12));
    EXPECT_EQ(match.a, counted + 1) << "an unknown kind is only counted";
}

}  // namespace
}  // namespace tavlo::zamrok
