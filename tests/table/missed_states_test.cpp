#include "table/flow/missed_states.h"

#include <gtest/gtest.h>

#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "rooms/room_node.h"

namespace tavlo {
namespace {

// Zamrok against robots on a bare node, written as a table writes it. A robot's turn is several actions, so the tail
// of a hand is too.
struct BareTable {
    BareTable() {
        const JoinFields join{
            .userId = "0123456789", .shortMap = {}, .seat = Seat(0), .newRoom = true, .offline = true};
        node = CreateJoinFields(CreateRoomDict(rules, Prefs(), join.userId, true, {}, Instant()), join);
        AddFirstDeal(node, rules.StartFirstRound(node, random));
        node = DeepUpdate({}, node);
        live = rules.CreateMatch(node);
    }

    void PlayTurn() {
        const Turn turn = rules.RobotTurn(*live, {}, random);
        Move move{turn.actions};
        const Match& after = *turn.after;
        if (after.RoundOver())
            move.handEnd = {after.CreateSummary(), rules.StartRound(after, random), after.Over(true)};
        node = DeepUpdate(node, MoveFields(*live, move));
        live = rules.CreateMatch(node);
    }

    const GameRules& rules = RulesOf(Project::Zamrok);
    Random random{7};
    ValueMap node;
    MatchPtr live;
};

TEST(MissedStates, ReplayTheEndOfAHandFromWhereTheDisplayStands) {
    BareTable table;
    std::vector<MatchPtr> turns;  // The state before each turn of the hand that ends.
    for (int turn = 0; turn < 2000; ++turn) {
        turns.push_back(table.live);
        table.PlayTurn();
        if (table.live->h == turns.back()->h) continue;
        if (table.live->l.size() >= 2 && turns.size() >= 2 && turns.end()[-2]->h == turns.back()->h) break;
        turns.clear();
    }
    const Match& live = *table.live;
    ASSERT_GE(live.l.size(), 2u);
    const MatchPtr beforeLastTurn = turns.back();
    ASSERT_EQ(live.l.begin()->first, beforeLastTurn->a);

    // From just before the last turn: each of its actions, then the deal. The hand's last state has its final scores.
    const auto all = MissedStates(*beforeLastTurn, live, false);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), live.l.size() + 1);
    EXPECT_TRUE(all->at(live.l.size() - 1)->RoundOver());
    EXPECT_EQ(all->at(live.l.size() - 1)->scores, live.scores);
    EXPECT_EQ(*all->back(), live);

    // From the middle of it: what the display has already shown is skipped.
    const MatchPtr midway = beforeLastTurn->Clone();
    midway->UpdateWithAction(live.l.begin()->second);
    const auto rest = MissedStates(*midway, live, false);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->size(), live.l.size());

    // From a turn earlier: the node no longer holds what came between, so nothing can be replayed.
    EXPECT_EQ(MissedStates(*turns.end()[-2], live, false), std::nullopt);
    EXPECT_EQ(MissedStates(live, *beforeLastTurn, false), std::nullopt);

    // The next match starts on the hand that was just dealt: the same actions, read as another match's, replay nothing.
    const MatchPtr nextMatch = table.rules.CreateMatch(DeepUpdate(table.node, {{"s/1", live.h}, {"m", 2}}));
    ASSERT_EQ(*nextMatch, live);
    EXPECT_EQ(MissedStates(live, *nextMatch, false), std::nullopt);
}

}  // namespace
}  // namespace tavlo
