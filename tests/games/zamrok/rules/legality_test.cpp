/*
 * Asks the rules which moves a seat may make in positions built by the fixture, and why a discard
 * is refused. CanDiscard, CanPlay and their kin judge a move without making it; Apply makes the
 * moves that lead from one question to the next.
 */
#include "games/zamrok/rules/legality.h"

#include "games/zamrok/rules/fixture.h"

namespace tavlo::zamrok {
namespace {

// A refusal without a reason reads "silent", as for a card that is not in the hand.
std::string Verdict(const ZamrokMatch& match, const char* card) {
    const DiscardVerdict verdict = CanDiscard(match, Named(card));
    return verdict ? "allowed" : verdict.refusal ? verdict.refusal->logText.toString().toStdString() : "silent";
}

TEST(ZamrokDiscard, NeedsADrawAndAFullOpening) {
    ZamrokMatch match = BeforeDraw("C2 C3 C4 H9", "D4");
    EXPECT_EQ(Verdict(match, "H9"), "Draw a card first");
    // With the last argument true the card passes even before the draw.
    EXPECT_TRUE(CanDiscard(match, Named("H9"), true));
    // The run is worth 4 + 3 + 2 = 9, far below the opening minimum of 51.
    Apply(match, {DrawFromDeck(), AddMeld(CardsOf("C4 C3 C2"))});
    EXPECT_EQ(Verdict(match, "H9"), "Meld insufficient");
    EXPECT_EQ(Verdict(match, "S9"), "silent");
    match.cards[0] = CardsOf("H9");
    EXPECT_EQ(Verdict(match, "H9"), "allowed") << "going out needs no minimum";
}

TEST(ZamrokDiscard, JokersAndCoverCardsGoOnlyWhenNothingElseCan) {
    ZamrokMatch match = Position("S8 S6 * H2");
    // S8 would extend this run and S6 would replace its joker, so both are cover cards.
    Commit(match, 2, "S7 *S6 S5");
    EXPECT_EQ(Verdict(match, "S8"), "Card is cover");
    EXPECT_EQ(Verdict(match, "S6"), "Card is cover");
    EXPECT_EQ(Verdict(match, "*"), "Cant discard joker");
    EXPECT_EQ(Verdict(match, "H2"), "allowed");
    // Takes away H2, the one card that could go freely.
    match.cards[0].pop_back();
    for (const char* card : {"S8", "S6", "*"}) EXPECT_EQ(Verdict(match, card), "allowed");
}

TEST(ZamrokDiscard, TheCardFromThePileMustBeUsedOrPutBack) {
    ZamrokMatch match = BeforeDraw("H2 H9", "*");
    Apply(match, {DrawFromDiscards(false)});
    // The joker taken from the pile binds the turn: H2 must wait, while the joker itself may go
    // back despite the rule against discarding jokers.
    EXPECT_EQ(Verdict(match, "H2"), "Use drawn discard first");
    EXPECT_EQ(Verdict(match, "*"), "allowed");

    ZamrokMatch last = match;
    last.cards[0] = CardsOf("*");
    EXPECT_EQ(Verdict(last, "*"), "Drawn discard cannot be discarded last");

    Apply(match, {Discard(Named("*"))});
    // Once the card is put back, the pile is closed for this turn and the deck is left.
    EXPECT_FALSE(CanPlay(match, DrawFromDiscards(false)));
    EXPECT_TRUE(CanPlay(match, DrawFromDeck()));
}

TEST(ZamrokDiscard, OnlyAFiftyGoesOutInFifties) {
    ZamrokMatch match = Position("H2", {{"scoringSystem", 2}});
    EXPECT_EQ(Verdict(match, "H2"), "You must meld by fifty");
    match.fifty = true;
    EXPECT_EQ(Verdict(match, "H2"), "allowed");
    EXPECT_FALSE(CanDrawDiscard(BeforeDraw("H2", "D4", {{"scoringSystem", 2}}), false));
}

TEST(ZamrokDiscard, ARefusalIsWrittenOnlyWithPenaltiesOn) {
    // The joker is refused either way, as H2 could go instead; the setting decides whether an
    // action is written for it.
    for (const int penalties : {0, 1}) {
        const ZamrokMatch match = Position("* H2", {{"penalties", penalties}});
        const CardId joker = CardId::FreeJoker();
        EXPECT_EQ(Penalize(match, joker, *CanDiscard(match, joker).refusal),
                  penalties ? std::optional(InvalidDiscard(joker)) : std::nullopt);
    }
}

TEST(ZamrokLegality, MeldsAndAdditionsLeaveACardToDiscard) {
    const char* fullRun = "HA HK HQ HJ HT H9 H8 H7 H6 H5 H4 H3 *H2";
    // Kings and queens make 30 + 30 = 60, enough to open. The kings alone make 30, which allows
    // additions to one's own melds but not to another seat's.
    const char* opening = "CK DK SK, CQ DQ SQ";
    const auto addTo = [](int seat, const char* card) { return AddToMeld(Seat(seat), 0, Named(card), false); };
    // Seat 0 acts in each row. A lone S8 may not be laid, since nothing would be left to discard,
    // but a lone S6 may, since it brings the joker of seat 2's run into the hand.
    const struct {
        const char *hand, *ownMelds;
        Action action;
        bool legal;
    } cases[] = {{"S8 C2", opening, addTo(2, "S8"), true},
                 {"S8 C2", "CK DK SK", addTo(2, "S8"), false},
                 {"HK C2", "CK DK SK", addTo(0, "HK"), true},
                 {"S9 C2", opening, addTo(2, "S9"), false},
                 {"S8 C2", opening, addTo(1, "S8"), false},
                 {"S8", opening, addTo(2, "S8"), false},
                 {"S6", opening, addTo(2, "S6"), true},
                 {"H2 C2", fullRun, addTo(0, "H2"), false},
                 {"C2 C3 * H9", "", AddMeld(CardsOf("*C4 C3 C2")), true},
                 {"C2 C3 *", "", AddMeld(CardsOf("*C4 C3 C2")), false},
                 {"C2 C3 C4 H9", "", AddMeld(CardsOf("*C4 C3 C2")), false},
                 {"C2", opening, RemoveMeld(0), false},
                 {"C2", opening, RemoveFromMeld(0, Seat(2)), false},
                 {"C2", "", RedealVote(true), false}};
    for (const auto& [hand, ownMelds, action, legal] : cases) {
        ZamrokMatch match = Position(hand);
        // Melds committed here belong to an earlier turn, which is why RemoveMeld is refused even
        // with an opening on the table.
        Commit(match, 0, ownMelds);
        Commit(match, 2, "S7 *S6 S5");
        EXPECT_EQ(CanPlay(match, action), legal) << hand << " with " << ownMelds << ": " << action.Code();
    }
}

TEST(ZamrokLegality, AdditionsComeBackOnlyWhileTheirJokerIsAtHand) {
    ZamrokMatch match = Position("S6 S8 H2");
    Commit(match, 0, "S7 *S6 S5, CK DK SK");
    Apply(match, {AddToMeld(Seat(0), 0, Named("S6"), false), AddToMeld(Seat(0), 0, Named("S8"), false)});
    // S6 has freed the joker. Put back into meld 0 it can still be recovered with the additions;
    // laid on the kings, meld 1, it cannot.
    for (const int jokerGoesTo : {0, 1}) {
        ZamrokMatch spent = match;
        Apply(spent, {AddToMeld(Seat(0), jokerGoesTo, Named("*"), false)});
        EXPECT_EQ(CanRemoveFromMeld(spent, 0, Seat(0)), jokerGoesTo == 0);
    }
}

}  // namespace
}  // namespace tavlo::zamrok
