#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;

class Boards : public testing::Test, protected Rig {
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

}  // namespace
}  // namespace tavlo::server
