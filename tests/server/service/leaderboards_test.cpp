#include "server/service/counting_store.h"

#include "core/calendar.h"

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

    // How many profiles are loaded in all while the players do something.
    int ProfileLoadsWhile(const std::function<void()>& something) {
        const auto count = [&] {
            int all = 0;
            for (const auto& [path, times] : loads) all += path.collection == "Users" ? times : 0;
            return all;
        };
        const int before = count();
        something();
        return count() - before;
    }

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

// A reader pays only for the answer, so making it loads no profile, however often and for whichever year the boards
// are read: what they show of a player comes from his commits, or was read by the server as he came onto a board.
TEST_F(Boards, LoadNoProfileForAReaderAndFollowItsCommits) {
    RawClient& ann = Enter({{"handle", "Ann"}, {"stars", 30}, {"trophyCount", 2}, {"bio", QString(5'000, 'x')}});
    RawClient& bob = Enter({{"handle", "Bob"}, {"stars", 20}});
    const auto readEveryYear = [&] {
        for (const char* year : {"2025", "2024", "2023", "2025"}) {
            Visitor().Fields({"Leaderboards", year});
            Wait(10s);
        }
    };
    EXPECT_EQ(ProfileLoadsWhile([&] {
                  readEveryYear();
                  readEveryYear();
              }),
              0);

    ann.Do(Update(ann.document(), {{"stars", 10}, {"avatar", 3}, {"coins", 9}}));
    Wait(10s);
    EXPECT_EQ(ProfileLoadsWhile([&] { EXPECT_EQ(Ids("stars"), (QStringList{bob.id, ann.id})); }), 0);
    const ValueMap shown{{"userId", ann.id},
                         {"handle", "Ann"},
                         {"avatar", 3},
                         {"stars", 10},
                         {"trophyCount", 2},
                         {"winsWeekly2025", ValueMap()},
                         {"fiftiesWeekly2025", ValueMap()}};
    EXPECT_EQ(Read()["trophyCount"], ValueList{shown});
}

// Those whom no commit brought onto a board since the start are read by the server as it starts, as the week turns
// and as another's commit lets them up; never for a reader, who sees the boards as they stand.
TEST_F(Boards, AreReadyForTheirReadersAfterAStartAWeeksTurnAndAPlayerDropping) {
    const QString heavy(100'000, 'x');
    QStringList climbers;
    while (climbers.size() < 31) {
        const int stars = 100 - climbers.size();
        climbers << Enter({{"handle", QString("Climber %1").arg(climbers.size())}, {"stars", stars}, {"bio", heavy}},
                          {{"winsWeekly2024", ValueMap{{"24", stars}}}})
                        .id;
    }
    // Last year they won in the week that comes next.
    QStringList later;
    while (later.size() < 3) {
        later << Enter({{"handle", QString("Later %1").arg(later.size())}, {"bio", heavy}},
                       {{"winsWeekly2024", ValueMap{{"25", 9 - later.size()}}}})
                     .id;
    }
    // Maps that only look weekly, which an owner may write, are stepped over.
    Enter({{"handle", "Odd"}, {"winsWeekly!!!!", ValueMap{{"25", 50}}}, {"winsWeekly2x24", ValueMap{{"25", 50}}}});
    Stop();
    Start();
    const QString first = climbers.front();
    EXPECT_EQ(ProfileLoadsWhile([&] {
                  EXPECT_EQ(Ids("stars"), climbers.first(30));
                  EXPECT_EQ(Visitor().Fields({"Leaderboards", "2024"})["winsWeekly"].AsList().size(), 30u);
              }),
              0);

    // The one who drops lets up one whom the boards did not show.
    const auto best = std::ranges::find_if(clients, [&](const RawClient& client) { return client.id == first; });
    RawClient& again = Reconnect(*best);
    again.Do(Update(again.document(), {{"stars", 0}}));
    Wait(1min);
    EXPECT_EQ(ProfileLoadsWhile([&] { EXPECT_EQ(Ids("stars"), climbers.sliced(1)); }), 0);

    // The week turns while the server runs.
    Instant turn = clock.UtcNow();
    while (WeekKey(turn) == WeekKey(clock.UtcNow())) turn += 1h;
    Stop();
    clock.Advance(turn - clock.UtcNow() - 2h);
    Start();
    Wait(3h);
    ASSERT_EQ(WeekKey(clock.UtcNow()), "25");
    EXPECT_EQ(ProfileLoadsWhile([&] {
                  QStringList shown;
                  for (const Value& entry : Visitor().Fields({"Leaderboards", "2024"})["winsWeekly"].AsList())
                      shown << entry["userId"].AsText();
                  EXPECT_EQ(shown, later);
              }),
              0);
}

}  // namespace
}  // namespace tavlo::server
