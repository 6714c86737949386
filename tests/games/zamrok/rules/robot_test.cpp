/*
 * Sets up positions and checks which actions the robot picks, from single decisions of ZamrokAI to
 * whole turns of PlayRobotTurn and PenaltyRobot. Position gives a hand that is ready to play,
 * BeforeDraw one that must still draw, with the pile's card as its second argument. Commit puts
 * melds on the table beforehand, and Apply plays actions so that a robot can take over from there.
 */
#include "games/zamrok/rules/fixture.h"
#include "games/zamrok/rules/robot_turn.h"

namespace tavlo::zamrok {
namespace {

class ZamrokRobot : public testing::Test {
protected:
    Actions Plays(const ZamrokMatch& match) { return PlayRobotTurn(match, Difficulty::hard, random).actions; }
    ZamrokAI At(Difficulty difficulty) { return {difficulty, random}; }

    // Every test gets a new fixture and so starts from the same seed. The robots made by At draw
    // on this one generator in turn.
    Random random{1};
};

TEST_F(ZamrokRobot, PlannersDiscardWhatTheirMeldsDoNotNeed) {
    const ZamrokMatch match = Position("C2 C3 C4 DK SK H9 S6");
    EXPECT_EQ(At(Difficulty::easy).GetDiscard(match), Named("C2"));
    EXPECT_EQ(At(Difficulty::medium).GetDiscard(match), Named("DK"));
    // The clubs are a run and the kings lack one card, so H9 is the dearest card that belongs to
    // neither.
    EXPECT_EQ(At(Difficulty::hard).GetDiscard(match), Named("H9")) << "a joker would complete the kings";
}

TEST_F(ZamrokRobot, ThePreferencePicksEasyMediumOrHardAndAnEmptySeatPlaysEasier) {
    const ZamrokMatch match = Position("C2 C3 C4 DK SK H9 S6");
    // A diffOverride wins over diff and is read on its own scale: 3 gives the medium discard,
    // while a diff of 7 still gives the hard one.
    const std::pair<RobotRequest, const char*> cases[] = {{{.diff = 0}, "C2"},
                                                          {{.diff = 1}, "DK"},
                                                          {{.diff = 2}, "H9"},
                                                          {{.diff = 7}, "H9"},
                                                          {{.diff = 2, .diffOverride = 0}, "C2"},
                                                          {{.diff = 0, .diffOverride = 3}, "DK"}};
    for (const auto& [request, card] : cases)
        EXPECT_EQ(ZamrokRules().RobotTurn(match, request, random).actions, Actions{Discard(Named(card))})
            << request.diff << ' ' << request.diffOverride;
}

TEST_F(ZamrokRobot, TakesThePilesCardWhenItCanLayIt) {
    ZamrokMatch match = BeforeDraw("CK DK CQ DQ SQ H2", "SK");
    EXPECT_TRUE(At(Difficulty::medium).ShouldDrawDropped(match));
    EXPECT_FALSE(At(Difficulty::easy).ShouldDrawDropped(match));
    // With SK the hand lays three kings and three queens, 30 + 30 = 60 points, so 61 is one too
    // many. Once the seat has a meld down, the threshold no longer holds it back, and even the
    // easy robot takes the card.
    match.minMeld = 61;
    EXPECT_FALSE(At(Difficulty::medium).ShouldDrawDropped(match));
    Commit(match, 0, "C7 C6 C5");
    EXPECT_TRUE(At(Difficulty::easy).ShouldDrawDropped(match));
    EXPECT_FALSE(At(Difficulty::idle).ShouldDrawDropped(match));
}

TEST_F(ZamrokRobot, InFiftiesTakesOnlyACardThatGoesOutAndIsNew) {
    const auto takes = [&](const QString& rest) {
        const ZamrokMatch match =
            BeforeDraw("S2 S3 S4 S5 S6 H3 H4 H5 H6 H7 D9 DT " + rest, "DQ", {{"scoringSystem", 2}});
        return At(Difficulty::hard).ShouldDrawDropped(match);
    };
    // DQ completes D9 DT DJ, so 5 + 5 + 4 = 14 cards are laid and C2 is left to discard. With CJ
    // the diamonds have a gap; with a DQ already in hand the pile's card adds nothing new.
    EXPECT_TRUE(takes("DJ C2"));
    EXPECT_FALSE(takes("CJ C2"));
    EXPECT_FALSE(takes("DJ DQ"));
}

TEST_F(ZamrokRobot, AsksToRedealAPoorHandThreeTimesInFour) {
    const auto votesToPlay = [&](const char* hand) {
        const ZamrokMatch match = Position(hand);
        int votes = 0;
        // True counts as a vote to play on, not to redeal. The robot is made anew each time but
        // has to advance the shared generator, or all 400 votes would be the same.
        for (int i = 0; i < 400; ++i) votes += At(Difficulty::hard).ShouldVoteRedeal(match);
        return votes;
    };
    EXPECT_EQ(votesToPlay("CK DK CQ DQ SQ H2"), 400);
    // One vote in four is 100 of 400. The tolerance of 30 is over three standard deviations, each
    // about 8.7.
    EXPECT_NEAR(votesToPlay("CK D9 CQ DQ SQ H2"), 100, 30);
}

TEST_F(ZamrokRobot, FreesAJokerFromAFullRunButAddsNoneToIt) {
    ZamrokMatch match = Position("H2 C9");
    Commit(match, 0, "HA HK HQ HJ HT H9 H8 H7 H6 H5 H4 H3 *H2");
    EXPECT_EQ(Plays(match), (Actions{AddToMeld(Seat(0), 0, Named("H2"), false), Discard(Named("C9"))}));
}

TEST_F(ZamrokRobot, LaysNoMoreMeldsThanASeatCanHold) {
    ZamrokMatch match = Position("C2 C3 C4 H7 H8 H9 S5 D9");
    Commit(match, 0, "CK DK SK, CQ DQ SQ, CJ DJ SJ");
    const Turn turn = PlayRobotTurn(match, Difficulty::hard, random);
    // Both runs in hand could be laid, but three melds are down already. The hearts, worth 24
    // against 9 for the clubs, get the place that is left.
    EXPECT_EQ(turn.actions.front(), AddMeld(CardsOf("H9 H8 H7")));
    EXPECT_EQ(AsZamrok(*turn.after).curMelds[0].size(), maxMeldsPerSeat);
}

TEST_F(ZamrokRobot, DrawsBeforePuttingBackItsLastCard) {
    ZamrokMatch match = BeforeDraw("C9 D9 S9", "S9");
    Commit(match, 0, "H6 H5 H4");
    Apply(match, {DrawFromDiscards(true)});
    // After the set only the pile's S9 is left in hand. Putting it back first would empty the
    // hand, so the robot draws, returns S9 and then discards the card drawn, D2.
    EXPECT_EQ(Plays(match),
              (Actions{AddMeld(CardsOf("S9 D9 C9")), DrawFromDeck(), Discard(Named("S9")), Discard(Named("D2"))}));
}

TEST_F(ZamrokRobot, TakesOverInTheMiddleOfATurn) {
    ZamrokMatch halfOpened = Position("C2 C3 C4 H9 S6");
    Apply(halfOpened, {AddMeld(CardsOf("C4 C3 C2"))});
    // The clubs are worth only 9 and do not open, so the robot takes them back before it discards.
    EXPECT_EQ(Plays(halfOpened), (Actions{RemoveMeld(0), Discard(Named("H9"))}));

    ZamrokMatch putBack = BeforeDraw("CK DK CQ DQ SQ H2", "SK");
    Apply(putBack, {DrawFromDiscards(true), Discard(Named("SK"))});
    // The pile's card has gone back, so the turn still owes a draw from the deck.
    EXPECT_EQ(Plays(putBack), (Actions{DrawFromDeck(), Discard(Named("H2"))}));
}

TEST_F(ZamrokRobot, TheSubstituteLaysNothingAndFlagsOnlyWhoHadNotDrawn) {
    ZamrokMatch match = BeforeDraw("CK DK CQ DQ SQ H2", "SK");
    const Turn untouched = PenaltyRobot(match, random);
    EXPECT_EQ(untouched.actions, (Actions{DrawFromDeck(), Discard(Named("H2"))}));
    EXPECT_EQ(untouched.inactive, Seat(0));

    Apply(match, {DrawFromDiscards(false), AddMeld(CardsOf("SK DK CK")), AddMeld(CardsOf("SQ DQ CQ"))});
    const Turn begun = PenaltyRobot(match, random);
    // The meld with the higher index is taken back first, so the index of the other still holds.
    // SK can go back to the pile only once its meld is undone.
    EXPECT_EQ(begun.actions,
              (Actions{RemoveMeld(1), RemoveMeld(0), Discard(Named("SK")), DrawFromDeck(), Discard(Named("H2"))}));
    EXPECT_FALSE(begun.inactive.IsValid());
}

}  // namespace
}  // namespace tavlo::zamrok
