/*
 * Judges and values groups of cards, then arranges and extends them, and last searches a whole
 * hand for what to lay. The tests run card texts through CardsOf or MeldsOf and compare the
 * results with other texts. A card is written suit first, then rank; a bare * is a free joker, and
 * *S6 is a joker standing for the six of spades.
 */
#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/fixture.h"
#include "games/zamrok/rules/meld_search.h"

namespace tavlo::zamrok {
namespace {

TEST(ZamrokMelds, SetsAndRunsAreToldFromOtherCards) {
    // An ace may end a run above the king or below the two, but K A 2 does not wrap round. A set
    // has no suit twice, so a fifth card spoils four sevens even when it is a joker.
    const std::pair<const char*, MeldKind> cases[] = {
        {"SA S2 S3", MeldKind::run},    {"SQ SK SA", MeldKind::run},         {"SK SA S2", MeldKind::none},
        {"S5 * *", MeldKind::run},      {"SJ * * SA", MeldKind::run},        {"S5 * S8", MeldKind::none},
        {"S5 *S6 S7", MeldKind::run},   {"S5 *S6 S8", MeldKind::none},       {"S5 S5 S6", MeldKind::none},
        {"C7 D7 S7 H7", MeldKind::set}, {"C7 D7 *", MeldKind::set},          {"C7 D7 S7 H7 *", MeldKind::none},
        {"C7 C7 D7", MeldKind::none},   {"C7 D7 S8", MeldKind::none},        {"* * *", MeldKind::none},
        {"S5 S6", MeldKind::none},      {"S2 S3 S4 S5 S6 S7", MeldKind::run}};
    for (const auto& [cards, kind] : cases) EXPECT_EQ(MeldValid(CardsOf(cards), false), kind) << cards;
    EXPECT_EQ(MeldValid(CardsOf("S2 S3 S4 S5 S6 S7"), true), MeldKind::none);
}

TEST(ZamrokMelds, AJokerIsWorthItsCardInAMeld) {
    EXPECT_EQ(MeldValue(MeldsOf("ST SJ SQ SK")), 40);
    EXPECT_EQ(MeldValue(MeldsOf("S2 *S3 S4, CA DA HA")), 39);
    // The free jokers count as the dearest arrangement: 7 + 6 + 5 = 18, against 15 for three
    // fives.
    EXPECT_EQ(GetValueReal(CardsOf("S5 * *")), 18);
}

TEST(ZamrokMelds, ArrangementsComeInTheOrderTheyAreOffered) {
    // The lists are compared in sequence, so the order of the offers is part of the result. Runs
    // come before sets. For S2 S3 S4 the ace below, worth 10, is offered before the five above.
    const std::pair<const char*, const char*> cases[] = {
        {"S5 * *", "*S7 *S6 S5, *S6 S5 *S4, S5 *S4 *S3, *H5 S5 *D5, *C5 *H5 S5, S5 *D5 *C5"},
        {"SQ SK *", "*SA SK SQ, SK SQ *SJ"},
        {"S2 S3 S4 *", "S4 S3 S2 *SA, *S5 S4 S3 S2"},
        {"C5 D5 *", "D5 C5 *H5, *S5 D5 C5"},
        {"C5 * H5 D5", "H5 *S5 D5 C5"},
        {"C5 H5 D5", "D5 C5 H5"},
        {"S2 SA S3", "S3 S2 SA"},
        {"S5 * S9", ""}};
    for (const auto& [cards, arranged] : cases) EXPECT_EQ(GetCandidates(CardsOf(cards)), MeldsOf(arranged)) << cards;
}

TEST(ZamrokMelds, AnAddedCardGoesWhereItWasDropped) {
    // A free joker goes to the high end when closest is false and to the low end when it is true,
    // unless that end has no room, as above an ace. A card that a joker stands for takes the
    // joker's place.
    const struct {
        const char *meld, *card;
        bool closest;
        const char* result;
    } cases[] = {{"S7 *S6 S5", "*", false, "*S8 S7 *S6 S5"}, {"S7 *S6 S5", "*", true, "S7 *S6 S5 *S4"},
                 {"S4 S3 S2", "*", false, "*S5 S4 S3 S2"},   {"S4 S3 S2", "*", true, "S4 S3 S2 *SA"},
                 {"SA SK SQ", "*", false, "SA SK SQ *SJ"},   {"*SA SK SQ", "SA", true, "SA SK SQ"},
                 {"S7 S6 S5", "S8", true, "S8 S7 S6 S5"},    {"D5 C5 *H5", "*", false, "D5 C5 *H5 *S5"},
                 {"D5 C5 H5", "S5", false, "D5 C5 H5 S5"}};
    for (const auto& [meld, card, closest, result] : cases)
        EXPECT_EQ(WithCardAdded(CardsOf(meld), Named(card), closest), CardsOf(result)) << meld << " + " << card;
}

TEST(ZamrokSearch, FindsTheBestCollectionThatTheRobotCanSee) {
    const std::pair<const char*, const char*> cases[] = {{"CA CK CQ H2", "CA CK CQ"},
                                                         {"DA D2 D3 H9", "D3 D2 DA"},
                                                         {"HA HK HQ S2", ""},
                                                         {"H5 * H7 C2", ""},
                                                         {"C7 D7 S7 * * H2", "D7 S7 * *"},
                                                         {"C7 D7 S7 H7 * * D9 S2", "* * D9"},
                                                         {"C9 D9 * CK DK H2", "* CK DK"},
                                                         {"S5 S6 S7 S8", "S8 S7 S6"},
                                                         {"S5 S6 S7 C7 D7 H2", "S7 C7 D7"},
                                                         {"S5 S5 S6 S6 S7 S7 H2", "S7 S6 S5"}};
    for (const auto& [cards, best] : cases) EXPECT_EQ(FindBestGroup(CardsOf(cards)), MeldsOf(best)) << cards;

    const Cards hand = CardsOf("S5 S6 S7 C7 D7 H2");
    // The second argument names a card that the result has to use. S7 fits both the run (18) and
    // the sevens (21); asking for S5 forces the cheaper run, and H2 fits nothing.
    EXPECT_EQ(FindBestGroup(hand, Named("S5")), MeldsOf("S7 S6 S5"));
    EXPECT_EQ(FindBestGroup(hand, Named("H2")), Melds{});
}

TEST(ZamrokSearch, LaysAWholeHandWhenItCan) {
    // As a fourth nine the joker would be worth more than it is with the two twos.
    const Melds best = FindBestGroup(CardsOf("C9 D9 S9 H3 H4 H5 H6 H7 DJ DQ DK C2 S2 * SK"));
    // Three nines, five hearts, three diamonds and the twos with the joker make 3 + 5 + 3 + 3 = 14
    // cards, which leaves SK to discard.
    EXPECT_EQ(CardCount(best), handSize);
    EXPECT_THAT(best, testing::Contains(CardsOf("C2 S2 *")));
}

TEST(ZamrokCards, NamesShowWhatAJokerStandsFor) {
    EXPECT_EQ(ShowContents(CardsOf("DT *DA *")), "♦T  ♢A  200  ");
    EXPECT_EQ(GetCardName(CardId::FreeJoker()), "♛J");
}

}  // namespace
}  // namespace tavlo::zamrok
