#include "server/service/counting_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;

class Boards : public testing::Test, protected CountingRig {
protected:
    // A handle comes with its claim, as the game writes it.
    RawClient& Enter(ValueMap fields, const ValueMap& counted = {}) {
        RawClient& player = Player();
        if (fields.Contains("handle")) fields["handleLower"] = fields.At("handle").AsText().toLower();
        player.Do(Update(player.document(), fields));
        if (!counted.empty()) SeedFields(player.document(), counted);
        return player;
    }

    Value Read() { return Visitor().Fields({"Leaderboards", "2025"}); }

    QStringList Ids(const char* board) {
        QStringList ids;
        const Value boards = Read();
        for (const Value& entry : boards[board].AsList()) ids << entry["userId"].AsText();
        return ids;
    }
};

TEST_F(Boards, AreAllThereWhenEmptyAndTellTheTimeAtEveryRead) {
    Read();
    Wait(1s);
    const ValueList none;
    EXPECT_EQ(Read(), (ValueMap{{"time", clock.UtcNow()},
                                {"stars", none},
                                {"trophyCount", none},
                                {"winsWeekly", none},
                                {"fiftiesWeekly", none}}));
}

TEST_F(Boards, HoldTheBestThirtyWithAHandleAndTiesGoById) {
    Enter({{"stars", 900}});
    Enter({{"handle", "Idle"}, {"stars", 0}});
    QStringList tied;
    while (tied.size() < 31) tied << Enter({{"handle", QString("Tied %1").arg(tied.size())}, {"stars", 10}}).id;
    tied.sort();
    RawClient& best = Enter({{"handle", "Best"}, {"stars", 11}});
    EXPECT_EQ(Ids("stars"), QStringList(best.id) + tied.first(29));

    best.Do(Update(best.document(), {{"stars", Value::Increment(-5)}}));
    Wait(1min);
    EXPECT_EQ(Ids("stars"), tied.first(30));
}

TEST_F(Boards, WeeklyOnesCountOnlyThisWeekAndShowNothingPrivate) {
    // Wins are counted by the server as each match ends.
    const QString lastWeeks =
        Enter({{"handle", "Was"}, {"fiftiesWeekly2025.24", 1}}, {{"winsWeekly2025", ValueMap{{"23", 9}}}}).id;
    const QString id = Enter({{"handle", "Isla"}, {"avatar", "junk"}, {"email", "a@example.org"}},
                             {{"winsWeekly2025", ValueMap{{"24", 2}}}})
                           .id;
    const ValueMap entry{{"userId", id},
                         {"handle", "Isla"},
                         {"avatar", 0},
                         {"stars", 0},
                         {"trophyCount", 0},
                         {"winsWeekly2025", ValueMap{{"24", 2}}},
                         {"fiftiesWeekly2025", ValueMap()}};
    EXPECT_EQ(Read()["winsWeekly"], ValueList{entry});
    EXPECT_EQ(Ids("fiftiesWeekly"), QStringList(lastWeeks));
}

// A reader pays only for the answer, so making it loads a player's profile once, as he first comes onto a board,
// however often and for whichever year the boards are read; from then on they follow its commits.
TEST_F(Boards, LoadAProfileOnceAndThenFollowItsCommits) {
    RawClient& ann = Enter({{"handle", "Ann"}, {"stars", 30}, {"trophyCount", 2}, {"bio", QString(5'000, 'x')}});
    RawClient& bob = Enter({{"handle", "Bob"}, {"stars", 20}});
    const auto readEveryYear = [&] {
        for (const char* year : {"2025", "2024", "2023", "2025"}) {
            Visitor().Fields({"Leaderboards", year});
            Wait(10s);
        }
    };
    const Loads before = loads;
    readEveryYear();
    readEveryYear();
    EXPECT_EQ(loads[ann.document()] - before.at(ann.document()), 1);
    EXPECT_EQ(loads[bob.document()] - before.at(bob.document()), 1);

    ann.Do(Update(ann.document(), {{"stars", 10}, {"avatar", 3}, {"coins", 9}}));
    Wait(10s);
    EXPECT_EQ(LoadsWhile(ann.document(), [&] { EXPECT_EQ(Ids("stars"), (QStringList{bob.id, ann.id})); }), 0);
    const ValueMap shown{{"userId", ann.id},
                         {"handle", "Ann"},
                         {"avatar", 3},
                         {"stars", 10},
                         {"trophyCount", 2},
                         {"winsWeekly2025", ValueMap()},
                         {"fiftiesWeekly2025", ValueMap()}};
    EXPECT_EQ(Read()["trophyCount"], ValueList{shown});
}

}  // namespace
}  // namespace tavlo::server
