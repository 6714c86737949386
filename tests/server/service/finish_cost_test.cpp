#include <gmock/gmock.h>

#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "server/service/counting_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// Ann hosts a quick hand in seat 0, Bob plays seat 1 and Carl seat 2, and a robot seat 3; Bob writes the end that
// finishes the match, on which the server counts it into the three profiles and fills its history. Dave sits at no
// table. A heavy profile holds 450,000 zeros: 0.45 MB stored, but 3.6 MB as sizes are counted, some 1,760 units.
class FinishCost : public testing::Test, protected CountingRig {
protected:
    void MakeHeavy(RawClient& player) {
        Wait(20s);
        player.Do(Update(player.document(), {{"x", ValueList(450'000, Value(0))}}));
    }

    // Every turn but the one that ends the match, which is returned, and then time for Bob's allowance to rest.
    UpdateTree PlayToTheFinish() {
        CreateQuickHand(ann, roomId, true);
        Join(bob, 1);
        Join(carl, 2);
        ann.Do(StartMatch());
        const UpdateTree finish = PlayToTheEnd(bob, rules);
        Wait(20s);
        return finish;
    }

    // Robots hold seats 2 and 3, unless seat 2 is left free.
    void CreateQuickHand(RawClient& host, const QString& id, bool seatTwoFree = false) {
        ValueMap room = With(RealDeal(rules), {{"h", RoomSettings{.quickHand = true}.Pack()}});
        if (seatTwoFree) room["p/2"] = "";
        CreateRoom(host, id, room);
    }

    // Refused writes into Dave's heavy profile, each of which costs about what going through one heavy profile does,
    // as many as Bob's allowance pays in a row, or fewer.
    int Probes(int most = 100) {
        int done = 0;
        while (done < most && bob.Try(Update(dave.document(), {{"admin", true}})) == Denied) ++done;
        return done;
    }

    // How often each document that the finish goes through is loaded while it is written.
    std::vector<int> LoadsOfTheCount(const std::function<void()>& finishing) {
        const std::vector<DocumentPath> counted = {
            ann.document(), bob.document(), carl.document(), {"Histories", roomId + "1"}};
        Loads before = loads;
        finishing();
        std::vector<int> made;
        for (const DocumentPath& path : counted) made.push_back(loads[path] - before[path]);
        return made;
    }

    // As Ann reads the public profile.
    Value Matches(const RawClient& player) { return ann.Fields(player.document())["totalMatches"]; }

    const GameRules& rules = RulesOf(Project::Zamrok);
    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& carl = Player();
    RawClient& dave = Player();
};

// Three heavy profiles come to more than one request may go through, which does not hold the finish back: they are
// paid for, each loaded once, before any is loaded, and the finisher whose allowance is short of them waits.
TEST_F(FinishCost, HeavyProfilesAtTheTableArePaidForByTheFinisherAndHoldNoFinishBack) {
    for (RawClient* player : {&ann, &bob, &carl, &dave}) MakeHeavy(*player);
    const UpdateTree finish = PlayToTheFinish();
    const int rested = Probes();
    ASSERT_GE(rested, 6);

    Wait(20s);
    Probes(rested - 2);
    EXPECT_EQ(LoadsOfTheCount([&] { EXPECT_EQ(bob.Try(finish), TooManyRequests); }), std::vector({0, 0, 0, 0}));
    EXPECT_EQ(ann.Node(roomPath + "/k"), 2);

    Wait(20s);
    EXPECT_EQ(LoadsOfTheCount([&] { bob.Do(finish); }), std::vector({1, 1, 1, 1}));
    EXPECT_EQ(rested - Probes(), 3) << "the finish costs what going through the three profiles does";
    for (RawClient* player : {&ann, &bob, &carl}) EXPECT_EQ(Matches(*player), 1);
}

// Small profiles cost a unit or so each, so that an allowance of less than two heavy profiles pays for the finish.
TEST_F(FinishCost, AnHonestFinishWithSmallProfilesCostsLittle) {
    MakeHeavy(dave);
    const UpdateTree finish = PlayToTheFinish();
    const int rested = Probes();
    Wait(20s);
    Probes(rested - 1);
    // One may still be at hand from the request before.
    EXPECT_THAT(LoadsOfTheCount([&] { bob.Do(finish); }), testing::Each(testing::Le(1)));
    for (RawClient* player : {&ann, &bob, &carl}) EXPECT_EQ(Matches(*player), 1);
}

// Each match that a request ends has the server go through its players' documents, beyond what one request may; so one
// request ends one match at most. Bob sits at two tables, one of them Dave's, which he joined without leaving the
// first.
TEST_F(FinishCost, ARequestEndsOneMatchAtMost) {
    const QString other = "Other01234";
    CreateQuickHand(dave, other);
    bob.Do(UpdateTree{"r10/" + other, {{"u/" + bob.id, ShortMap()}, {"p/1", bob.id}, {"t", Value::ServerTime()}}});
    dave.Do(UpdateTree{"r10/" + other, {{"k", 2}, {"m", 1}, {"q", 100}}});
    const std::vector<UpdateTree> finishes = {PlayToTheEnd(bob, rules, other), PlayToTheFinish()};
    UpdateTree both{"r10", {}};
    for (const UpdateTree& finish : finishes) {
        for (const auto& [path, value] : finish.updates) both.updates[finish.path.sliced(4) + '/' + path] = value;
    }
    const Reply refused = bob.Ask(both);
    EXPECT_EQ(refused.error.code, BadRequest);
    EXPECT_TRUE(refused.error.message.contains("one match at most")) << refused.error.message.toStdString();
    for (const UpdateTree& finish : finishes) EXPECT_EQ(ann.Node(finish.path + "/k"), 2);

    for (const UpdateTree& finish : finishes) bob.Do(finish);
    EXPECT_EQ(Matches(bob), 2);
    EXPECT_EQ(Matches(dave), 1);
}

}  // namespace
}  // namespace tavlo::server
