/*
 * Exercises the dominoes match state and its scoring without a table: nodes are decoded, actions
 * are applied to positions built by hand, and the resulting fields are compared. Under a hand's
 * number, a node holds either a finished hand packed into an integer or a running hand as a list
 * that begins with the deal. Two players sit at seats 0 and 2, three at 0, 1 and 3. With four,
 * seats 0 and 2 play against 1 and 3, so the verdicts compare the sums of pairs.
 */
#include <gmock/gmock.h>

#include "games/dominoes/rules/fixtures.h"
#include "platform/base/random.h"
#include "support/printers.h"

namespace tavlo::dominoes {
namespace {

using testing::ElementsAre;

// The fixed seed gives the same deal for the same node, so a test can rely on its contents.
Action DealFor(const ValueMap& node) {
    Random random(1);
    return DominoesRules().StartFirstRound(node, random);
}

TEST(DominoesMatch, DecodesItsSettings) {
    const MatchSettings zeros = MatchSettings::Unpack(Value(0));
    EXPECT_EQ(std::tuple(zeros.players, zeros.maxScore, zeros.blankScore, zeros.turnSeconds, zeros.handLimit),
              std::tuple(PlayerCode::Two, 51, 0, 0, 0));

    const DominoesMatch usual(NodeFor(2));
    // The score and blank settings are choices, not amounts: choice 1 stands for 101 points and
    // for 25. The time is set in seconds but kept in milliseconds, so 60 becomes 60'000.
    EXPECT_EQ(std::tuple(usual.playerCount(), usual.maxScore, usual.blankScore, usual.byoyomi, usual.handLimit),
              std::tuple(2, 51, 0, 15'000, 5));
    const DominoesMatch other(NodeFor(4, {{"score_limit", 1}, {"blank_score", 1}, {"time", 60}, {"hand_limit", 25}}));
    EXPECT_EQ(std::tuple(other.playerCount(), other.maxScore, other.blankScore, other.byoyomi, other.handLimit),
              std::tuple(4, 101, 25, 60'000, 25));
    // A hand limit of 25 is taken as it stands, but the next choice, 26, decodes to 0, which means
    // no limit.
    EXPECT_EQ(DominoesMatch(NodeFor(3, {{"hand_limit", 26}})).handLimit, 0);
    EXPECT_EQ(DominoesMatch(NodeFor(3, {{"quick_hand", 1}})).maxScore, 1);
}

TEST(DominoesMatch, CutsTheHandsFromTheFrontOfTheDeal) {
    const std::tuple<int, std::array<std::size_t, 4>, std::size_t> cases[] = {
        {2, {7, 0, 7, 0}, 14}, {3, {9, 9, 0, 9}, 0}, {4, {7, 7, 7, 7}, 0}};
    for (const auto& [players, handSizes, boneyard] : cases) {
        DominoesMatch match(NodeFor(players));
        const Action deal = DealFor(NodeFor(players));
        match.UpdateWithAction(deal);
        // Joining the hands in seat order and then the boneyard must give back the deal, which
        // proves that the hands are consecutive slices from its front.
        Tiles order;
        for (const Seat seat : allSeats) {
            EXPECT_EQ(match.tiles[seat].size(), handSizes[seat.Index()]);
            order.insert(order.end(), match.tiles[seat].begin(), match.tiles[seat].end());
        }
        EXPECT_EQ(match.deck.size(), boneyard);
        order.insert(order.end(), match.deck.begin(), match.deck.end());
        EXPECT_EQ(order, DecodeDeal(deal));
        // Three hands of nine take 27 of the 28 tiles, and the double blank is the one left out.
        EXPECT_EQ(Holds(order, doubleBlank), players != 3);
    }
}

TEST(DominoesMatch, TheLastMoverOpensUnlessTheLineWasBlocked) {
    // Points take seven bits a seat: seat 0's 30 starts at bit 21 and seat 2's 4 at bit 7. Bits 28
    // and 29 name the last mover, here seat 2.
    constexpr qint64 summary = 2LL << 28 | 30 << 21 | 4 << 7;
    ValueMap node = NodeFor(2);
    // Fourteen tiles fill both hands and leave no boneyard. Seat 0 gets 55 and seat 2 gets 77,
    // which does not outrank it, so the best double points to another seat than the last mover.
    node["1"] = ValueList{EncodeDeal(TilesOf({12, 13, 14, 15, 16, 17, 55, 22, 23, 24, 25, 26, 27, 77})).ToValue()};
    node["0"] = summary;
    EXPECT_EQ(DominoesMatch(node).turn, Seat(2));
    EXPECT_THAT(DominoesMatch(node).scores, ElementsAre(30, 0, 4, 0));
    // Bit 30 marks the finished hand as blocked, which takes the opening away from the last mover.
    node["0"] = summary | 1 << 30;
    const DominoesMatch afterBlocked(node);
    EXPECT_EQ(afterBlocked.turn, Seat(0)) << "the best double";
    EXPECT_FALSE(afterBlocked.firstTurn.IsValid());

    DominoesMatch finished = afterBlocked;
    // An emptied hand ends the round, and then no seat is on turn.
    finished.tiles[0].clear();
    EXPECT_FALSE(finished.ActualTurn().IsValid());
}

TEST(DominoesMatch, LaysATileAtEitherEnd) {
    DominoesMatch match = Position(4, {{{13, 34}, {66}, {35}, {15}}}, {36});
    match.UpdateWithAction(Play(Tile(13), End::Left));
    match.UpdateWithAction(Play(Tile(66), End::Right));
    EXPECT_THAT(match.middles, ElementsAre(Tile(13), Tile(36), Tile(66)));
    EXPECT_EQ(match.UpdateText(), "66|right");
    EXPECT_EQ(match.turn, Seat(2));
}

TEST(DominoesMatch, OneActionDrawsPassesOrHandsTheOpeningOver) {
    // The same action code does what the position calls for. On an empty line with four players it
    // gives the opening to the partner, as from seat 1 to 3. With no fitting tile it passes if the
    // boneyard is empty, and otherwise draws from the front and keeps the turn.
    const std::tuple<DominoesMatch, const char*, int> cases[] = {
        {Position(4, {{{12}, {13}, {14}, {15}}}, {}), "passTurn passTurn", 2},
        {Position(4, {{{12}, {13}, {14}, {15}}}, {}, {}, 1), "passTurn passTurn", 3},
        {Position(4, {{{12}, {13}, {14}, {15}}}, {}, {}, 3), "passTurn passTurn", 1},
        {Position(3, {{{12}, {13}, {}, {15}}}, {66}), "pass pass", 1},
        {Position(2, {{{12}, {}, {14}}}, {66}), "pass pass", 2},
        {Position(2, {{{12}, {}, {14}}}, {66}, {35, 36}), "drawTile 35", 0}};
    // The table is const, so the binding copies each match before the action changes it.
    for (auto [match, texts, turn] : cases) {
        match.UpdateWithAction(Action(1));
        EXPECT_EQ(match.ActionName() + ' ' + match.UpdateText(), texts);
        EXPECT_EQ(match.turn, Seat(turn));
    }
}

TEST(DominoesMatch, RefusesWhatCannotBePlayed) {
    const Value deal = DealFor(NodeFor(2)).ToValue();
    // In turn: a number where the deal belongs, a tile code with its larger digit first, two tiles
    // for two hands of seven, and a deal of the right length that repeats one tile.
    const ValueList hands[] = {{Value(0)},
                               {deal, Play(Tile(21), End::Left).ToValue()},
                               {EncodeDeal(TilesOf({11, 12})).ToValue()},
                               {EncodeDeal(Tiles(28, Tile(11))).ToValue()}};
    for (const ValueList& hand : hands) {
        ValueMap node = NodeFor(2);
        node["0"] = hand;
        EXPECT_THROW(DominoesMatch{node}, DecodeError) << node;
    }
}

TEST(DominoesScoring, GivesTheWinnerTheOthersPips) {
    // The tiles chain as 7-1, 1-2, 2-7, so both ends ask for a 7, which no hand below holds.
    const Codes blocked{17, 12, 27};
    // A partner's tiles do not count: in the first case seat 3 gets 3 + 7 = 10, without seat 1's
    // 66. On a blocked line the lower side wins, as 12 + 8 = 20 against 31, while 20 against 20
    // gives nothing. The last hand adds up to 134 but is stored as 127, the most that seven bits
    // hold.
    const std::pair<DominoesMatch, std::array<int, 4>> cases[] = {
        {Position(4, {{{12}, {66}, {34}, {}}}, {55}), {0, 0, 0, 10}},
        {Position(4, {{{11}, {13}, {22}, {}}}, {55}), {0, 0, 0, 6}},
        {Position(4, {{{66}, {56, 11}, {35}, {55, 44}}}, blocked), {31, 0, 0, 0}},
        {Position(4, {{{66}, {56}, {35}, {45}}}, blocked), {0, 0, 0, 0}},
        {Position(3, {{{55}, {}, {}, {46}}}, {11}), {0, 0, 0, 0}},
        {Position(3, {{{55}, {11}, {}, {56}}}, blocked), {0, 21, 0, 0}},
        {Position(2, {{{66, 56, 46, 36, 26, 16, 55, 45, 35, 25, 15, 44, 34, 24, 14, 33, 23}, {}, {}}}, {11}),
         {0, 0, 127, 0}},
    };
    for (const auto& [match, points] : cases) {
        EXPECT_TRUE(match.RoundOver());
        EXPECT_THAT(HandSummary::Unpack(match.CreateSummary()).points, testing::ElementsAreArray(points));
    }
}

TEST(DominoesScoring, AMatchEndsAtALimitButNeverInATie) {
    struct Case {
        int players;
        std::vector<int> scores;
        int earlierHands;
        bool handOver;
        bool over;
    };
    // Partners reach 51 together as 30 + 21. Four earlier hands and a finished fifth meet the hand
    // limit, but 9 against 4 + 5 is a tie, so that match goes on.
    const Case cases[] = {{2, {50, 0, 0, 0}, 3, true, false},  {2, {51, 0, 0, 0}, 3, true, true},
                          {3, {51, 51, 0, 0}, 3, true, false}, {4, {30, 0, 21, 0}, 3, true, true},
                          {2, {9, 0, 0, 0}, 4, true, true},    {2, {9, 0, 0, 0}, 4, false, false},
                          {4, {9, 4, 0, 5}, 4, true, false}};
    for (const Case& test : cases) {
        DominoesMatch match = Position(test.players, {{test.handOver ? Codes{} : Codes{15}, {}, {16}}}, {11});
        match.scores = test.scores;
        match.h = test.earlierHands;
        EXPECT_EQ(match.Over(false), test.over) << "case " << &test - cases;
    }

    // The scores are still zero, so the verdict has to come from the hand on the table, where seat
    // 2 is left with 16.
    DominoesMatch quick(NodeFor(2, {{"quick_hand", 1}}));
    quick.tiles[2] = TilesOf({16});
    quick.middles = TilesOf({11});
    EXPECT_TRUE(quick.Over(true)) << "the first point ends a quick hand";
}

TEST(DominoesScoring, StarsFollowTheTotalsAndAShutOut) {
    const DominoesRules rules;
    // Seat 1 has the best single score in the first case, yet loses with 45 against the pair's 60.
    // A loser without points makes the win worth 32 instead of 26 and costs 4 instead of 2.
    const std::tuple<int, std::vector<int>, int, int> cases[] = {
        {4, {40, 45, 20, 0}, 30, -1}, {2, {51, 0, 0, 0}, 32, -4}, {2, {51, 0, 12, 0}, 26, -2}};
    for (const auto& [players, scores, winner, loser] : cases) {
        DominoesMatch match(NodeFor(players));
        match.scores = scores;
        EXPECT_EQ(rules.GetReceivedPoints(Seat(0), 0, match), winner);
        EXPECT_EQ(rules.GetReceivedPoints(Seat(players == 4 ? 1 : 2), 0, match), loser);
    }

    // Both leaders count as winners although the tie keeps the match open, so HasWon alone does
    // not tell that a match has ended.
    DominoesMatch sharedLead(NodeFor(3));
    sharedLead.scores = {51, 51, 0, 0};
    EXPECT_TRUE(rules.HasWon(Seat(0), sharedLead) && rules.HasWon(Seat(1), sharedLead));
    EXPECT_FALSE(rules.HasWon(Seat(3), sharedLead));
    EXPECT_FALSE(sharedLead.Over(false));
}

}  // namespace
}  // namespace tavlo::dominoes
