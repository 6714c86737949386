/*
 * Checks what a finished hand costs each seat, how that is packed into one number, and who wins a
 * match and what it pays. Hands are ended by a real discard through Apply and read back with
 * CreateSummary. The verdict tests skip the play: WithTotals builds a match from a single packed
 * summary with the totals wanted.
 */
#include "games/zamrok/rules/scoring.h"

#include "games/zamrok/rules/fixture.h"

namespace tavlo::zamrok {
namespace {

using Points = std::array<int, seatCount>;

ZamrokMatch WithTotals(const Changes& changes, Points totals) {
    return ZamrokMatch(NodeWith(changes, {Summary{Seat(0), {totals}}.Pack()}));
}

TEST(ZamrokScoring, AHandCostsEachSeatWhatItsSystemCharges) {
    const struct {
        const char* what;
        Changes changes;
        std::optional<Points> totals;  // Without any, the match's first hand.
        bool fifty;
        Points penalties;
        Points points;
    } cases[] = {
        {"cards", {}, Points{}, false, {0, 3, 0, 0}, {-1, 5, 3, 2}},
        {"a fifty", {}, Points{}, true, {}, {-3, 2, 3, 5}},
        {"the first hand", {}, std::nullopt, true, {}, {0, 2, 3, 5}},
        {"card points", {{"scoringSystem", 1}}, Points{}, true, {}, {0, 12, 18, 110}},
        {"fifties", {{"scoringSystem", 2}}, Points{}, true, {}, {0, 1, 1, 1}},
        {"a seat that is out", {}, Points{0, 0, 0, 31}, true, {}, {-3, 2, 6, 0}},
        {"the finisher stays in", {{"elimination", 0}}, Points{20, 0, 0, 0}, false, {6, 0, 0, 0}, {1, 2, 3, 2}},
        {"the partner", {{"playerCount", 3}}, Points{}, false, {0, 0, 9, 0}, {-1, 2, 0, 2}},
        {"the cap", {{"scoringSystem", 1}}, Points{}, false, {0, 600, 0, 0}, {0, 506, 18, 60}},
    };
    for (auto [what, changes, totals, fifty, penalties, points] : cases) {
        // Insert leaves a key that is already there, so the partner case keeps its player count of
        // 3.
        changes.insert({"playerCount", 2});
        std::vector<qint64> summaries;
        if (totals) summaries.push_back(Summary{Seat(0), {*totals}}.Pack());
        ZamrokMatch match = Position("H2", changes, summaries);
        match.cards = {{CardsOf("H2"), CardsOf("CA C2"), CardsOf("D3 D5 DT"), CardsOf("* SK")}};
        match.fifty = fifty;
        match.penalties = {penalties};
        Apply(match, {Discard(Named("H2"))});
        ASSERT_TRUE(match.RoundOver());
        EXPECT_EQ(Points(Summary::Unpack(match.CreateSummary()).points), points) << what;
    }
    // The low two bits hold the seat with the next first turn. The points follow from seat 3 down
    // to seat 0 in nine bits each, with 5 added so that -3 fits as 2: 4, 7, -3 and 8 become 9, 12,
    // 2 and 13. The last shift passes 32 bits, hence the LL.
    EXPECT_EQ((Summary{Seat(1), {8, -3, 7, 4}}.Pack()), 1 | 9 << 2 | 12 << 11 | 2 << 20 | 13LL << 29);
}

TEST(ZamrokScoring, ASeatThatGoesOutAfterAFiftyTakesTheNextFirstTurn) {
    ZamrokMatch match = Position("H2", {{"playerCount", 2}}, {Summary{Seat(0)}.Pack(), Summary{Seat(0)}.Pack()});
    match.turn = Seat(1);
    match.cards = {{CardsOf("C2 C3 C4 C5 C6"), CardsOf("H2"), CardsOf("D2 D3 D4 D5 D6 D7 D8"), CardsOf("S2 S3 S4 S5")}};
    match.fifty = true;
    Apply(match, {Discard(Named("H2"))});
    // Seat 0 plays before the finisher and pays 5 + 3 = 8; seats 2 and 3 pay for their 7 and 4
    // cards. This is the same number that the test above packs from 8, -3, 7 and 4.
    EXPECT_EQ(match.CreateSummary(), 1 | 9 << 2 | 12 << 11 | 2 << 20 | 13LL << 29);
    EXPECT_EQ(Summary{Seat(2)}.Pack(), 2 | 5 << 2 | 5 << 11 | 5 << 20 | 5LL << 29);
}

TEST(ZamrokScoring, OnlyGoingOutScoresAndTakesTheFirstTurn) {
    for (const bool goesOut : {false, true}) {
        ZamrokMatch match = Position(goesOut ? "H2" : "H2 H9");
        match.firstTurn = Seat(2);
        match.penalties[2] = 3;
        // With no deck left the discard ends the hand even when H9 stays behind. Then nobody is
        // charged, not even the penalty, and seat 2 keeps the first turn.
        match.deck.clear();
        Apply(match, {Discard(Named("H2"))});
        EXPECT_TRUE(match.RoundOver());
        EXPECT_EQ(match.CreateSummary(), (goesOut ? Summary{Seat(0), {0, 0, 4, 0}} : Summary{Seat(2)}).Pack());
    }
}

TEST(ZamrokVerdicts, TheLowestSeatOrTeamWinsOnceTheOthersAreOut) {
    const struct {
        int playerCount;
        Points totals;
        bool over;
        std::vector<int> winners;
    } cases[] = {{0, {15, 0, 22, 0}, true, {0}},       {0, {21, 0, 15, 0}, false, {2}},
                 {2, {22, 9, 30, 9}, false, {1, 3}},   {5, {22, 9, 30, 22}, true, {1}},
                 {3, {1, 10, 43, 12}, true, {1, 3}},   {3, {30, 10, 13, 40}, true, {0, 2}},
                 {3, {30, 10, 13, 20}, false, {1, 3}}, {3, {20, 22, 24, 22}, true, {}}};
    for (const auto& [playerCount, totals, over, winners] : cases) {
        SCOPED_TRACE(testing::PrintToString(totals));
        const ZamrokMatch match = WithTotals({{"playerCount", playerCount}, {"elimination", 0}}, totals);
        EXPECT_EQ(match.Over(false), over);
        // A decided match has one winner, or two partners. Two single seats tied at 9 and two
        // teams that are both out therefore count as draws.
        EXPECT_EQ(match.IsDraw(), winners.size() != (match.Teams() ? 2 : 1));
        for (const Seat seat : allSeats)
            EXPECT_EQ(ZamrokRules().HasWon(seat, match), std::ranges::count(winners, seat.Index()) == 1);
    }
    EXPECT_TRUE(ZamrokRules().IsSaimah(WithTotals({}, {0, 0, 31, 0})));
    EXPECT_FALSE(ZamrokRules().IsSaimah(WithTotals({}, {1, 0, 31, 0})));
}

TEST(ZamrokVerdicts, AWinnerIsPaidForTheMargin) {
    const struct {
        Changes changes;
        int total;
        int stars;
    } cases[] = {{{{"playerCount", 2}}, 11, 140},
                 {{}, 11, 70},
                 {{{"playerCount", 3}}, 12, 100},
                 {{{"playerCount", 2}, {"scoringSystem", 1}}, 100, 130},
                 {{{"playerCount", 1}, {"scoringSystem", 2}}, 2, 120},
                 {{{"playerCount", 2}, {"scoringSystem", 1}, {"quick_hand", 1}}, 0, 102}};
    for (const auto& [changes, total, stars] : cases) {
        // The other seats are far beyond any limit here, so seat 0 wins and only its own total and
        // the settings decide the stars.
        const ZamrokMatch match = WithTotals(changes, {total, 300, 300, 300});
        EXPECT_EQ(ZamrokRules().GetReceivedPoints(Seat(0), 0, match), stars);
        EXPECT_EQ(ZamrokRules().GetReceivedPoints(Seat(1), 0, match), 0);
    }
}

}  // namespace
}  // namespace tavlo::zamrok
