/*
 * Checks that a robot match follows from its seed, that replay refuses a record whose hands or
 * actions are damaged, and that the JSON line keeps a record whole and refuses malformed input.
 */
#include <gtest/gtest.h>

#include "common/match_json.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"

namespace tavlo::tools {
namespace {

const GameRules& Rules() { return RulesOf(Project::Dominoes); }

MatchRecord Played(std::uint64_t seed) {
    Random random(seed);
    return PlayRobotMatch(Rules(), TableSettings::Defaults(Rules()), random, 0);
}

TEST(MatchRecord, FollowsFromItsSeed) {
    EXPECT_TRUE(Played(1) == Played(1));
    EXPECT_FALSE(Played(1) == Played(2));
}

TEST(MatchRecord, ReplaysOnlyWhenHandsAndMatchEndExactly) {
    const std::function<void(std::vector<HandRecord>&)> faults[] = {
        [](auto& hands) { hands.clear(); },
        [](auto& hands) { hands.pop_back(); },
        [](auto& hands) { hands.push_back(hands.front()); },
        [](auto& hands) { hands.front().actions.clear(); },
        [](auto& hands) { hands.front().actions.pop_back(); },
        [](auto& hands) { hands.back().actions.emplace_back(1); },
    };
    for (const auto& fault : faults) {
        // A new record for each fault, so that the damage does not add up.
        MatchRecord record = Played(1);
        fault(record.hands);
        // The subtraction gives the fault's index, 0 to 5.
        EXPECT_THROW(ReplayMatch(Rules(), record), DecodeError) << "fault " << &fault - faults;
    }
}

TEST(MatchJson, KeepsAll64BitsAndRefusesWhatIsNoLine) {
    // This number needs 63 bits and a double holds 53, so a parser that went through double would
    // lose the final 1.
    const MatchRecord record{{1, 2}, {{{Action("AA=="), Action((1LL << 62) + 1)}}}};
    EXPECT_TRUE(FromJsonLine(ToJsonLine("zamrok", record)) == record);
    for (const char* line : {"{", "[]", R"({"g":0,"h":0})", R"({"g":0,"h":0,"hands":[{"actions":[1.5]}]})"})
        EXPECT_THROW(FromJsonLine(line), DecodeError) << line;
}

}  // namespace
}  // namespace tavlo::tools
