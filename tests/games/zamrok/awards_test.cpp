/*
 * Hands made-up ends of hands and matches straight to the award logic and checks what it leaves in
 * three places: counters in the device's preferences, achievements queued for granting, and fields
 * of the account document. The fixture starts an offline table and can then turn it into an online
 * one. Granted() empties its list as it reads, so an expectation covers the calls since the
 * previous reading, while Stored() moves the clock on before it asks the backend.
 */
#include <gmock/gmock.h>

#include "accounts/harness/member.h"
#include "core/calendar.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "games/zamrok/zamrok_logic.h"
#include "platform/cloud/documents.h"
#include "support/printers.h"

namespace tavlo::zamrok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Sam, signed in, at a table against robots whose hands and matches end as each test says. Online, the same table
// stands for one of the server's that anybody may join.
class ZamrokAwards : public testing::Test {
protected:
    // Rows of 3 let a test tell an untouched account from one that was reset to 0 or raised to 4.
    explicit ZamrokAwards(bool online = false, ValueMap account = {{"fiftiesRow", 3}, {"winsRow", 3}})
        : sam(backend, clock, Project::Zamrok,
              {.handle = "Sam", .account = std::move(account), .catalogue = {.achievements = Achievements()}}) {
        RoomController& rooms = sam.run->rooms;
        rooms.offlineTable.Start();
        rooms.state.cachedSeats = rooms.state.room->seats;
        if (online) {
            rooms.state.online = true;
            // A changed copy takes the room's place, so a holder of the earlier pointer still sees
            // the old settings.
            auto room = std::make_shared<Room>(*rooms.state.room);
            room->settings.seatingPermissions = Seating::Free;
            rooms.state.room = room;
        }
        // Built last, once the table is set up; the optional is what lets construction wait until
        // here.
        logic.emplace(rooms, sam.run->users);
        QObject::connect(&sam->achievements, &AchievementsDatabase::Queued,
                         [this](const QString& codedName) { granted << codedName; });
    }

    // The live match, as a hand of it ended.
    ZamrokMatch HandEnd(bool fifty) const {
        ZamrokMatch ended(sam.run->rooms.state.snapshot);
        ended.fifty = fifty;
        return ended;
    }
    // Scores go by seat. The lowest wins here: {3, 40, 50, 60} is a win for seat 0 and {30, 4, 4,
    // 4} a loss.
    ZamrokMatch MatchEnd(std::array<int, seatCount> scores) const {
        ZamrokMatch ended(sam.run->rooms.state.snapshot);
        ended.scores.assign(scores.begin(), scores.end());
        return ended;
    }

    // What the account has of these, once the server has answered.
    Value Stored(const QString& field) {
        // Without this step the writes just made might not have been answered yet.
        clock.Advance(Seconds(1));
        const auto get = [&](auto answer) { sam.run->cloud.documents.Get(UserDocument(sam.id()), answer); };
        return backend.Await<Document>(get).result.fields.AsMap().Get(field);
    }

    QStringList Granted() { return std::exchange(granted, {}); }

    // The clock comes first because the backend is built on it, and Sam on both.
    VirtualClock clock;
    TestBackend backend{clock, Project::Zamrok};
    Member sam;
    std::optional<ZamrokLogic> logic;
    QStringList granted;
};

TEST_F(ZamrokAwards, AgainstRobotsFiftiesAndWinsAreCountedOnTheDevice) {
    logic->CalculateRoundEndAchivs(HandEnd(true));
    logic->CalculateRoundEndAchivs(HandEnd(false));
    EXPECT_EQ(sam.prefs.GetInt("my_50s"), 1);
    EXPECT_THAT(Granted(), ElementsAre("perform_fifty_1"));

    sam.prefs.SetInt("diff", 2);
    // Counts 1 and 3 bring an achievement and 2 brings none; the loss that follows leaves the
    // counter at 3.
    for (int match = 0; match < 3; ++match) logic->CalculateMatchEndAchivs(MatchEnd({3, 40, 50, 60}));
    logic->CalculateMatchEndAchivs(MatchEnd({30, 4, 4, 4}));
    EXPECT_EQ(sam.prefs.GetInt("wins_hard"), 3);
    EXPECT_THAT(Granted(), ElementsAre("win_1_hard", "win_3_hard"));
    // The hand without a fifty would have made this 0 if robots' tables touched the account.
    EXPECT_EQ(Stored("fiftiesRow"), 3);
    EXPECT_EQ(Stored("winsRow"), 3);
}

class OnlineAwards : public ZamrokAwards {
protected:
    // Most counters stand one short of a step: fifties 4 to 5, fiftiesRow 1 to 2, winsRow 2 to 3.
    OnlineAwards()
        : ZamrokAwards(true, {{"rank", "A"}, {"fifties", 4}, {"fiftiesRow", 1}, {"winsRow", 2}, {"saimahs", 1}}) {}
};

TEST_F(OnlineAwards, FiftiesInARowCountUntilAHandEndsWithoutOne) {
    // Taken before the hand, since Stored() moves the clock.
    const QString week = WeeklyField("fifties", sam.run->rooms.time.GetServerTime());
    logic->CalculateRoundEndAchivs(HandEnd(true));
    EXPECT_THAT(Granted(), UnorderedElementsAre("perform_fifty_online_1", "perform_fifty_online_5", "fifties_row_2"));
    EXPECT_EQ(Stored("fifties"), 5);
    EXPECT_EQ(Stored("fiftiesRow"), 2);
    // The weekly field is a dotted path: the part before the first dot names a map in the
    // document, the rest a key in it.
    EXPECT_EQ(Stored(week.section('.', 0, 0))[week.section('.', 1)], 1);
    EXPECT_EQ(sam.prefs.GetString("lastfifties_1"), UtcDate(sam.run->rooms.time.GetServerTime()).toString(Qt::ISODate));

    logic->CalculateRoundEndAchivs(HandEnd(false));
    EXPECT_EQ(Stored("fiftiesRow"), 0);
    EXPECT_THAT(Granted(), IsEmpty());
}

TEST_F(OnlineAwards, AWinCountsByRankAndRowAndALossEndsTheRow) {
    logic->CalculateMatchEndAchivs(MatchEnd({0, 40, 50, 60}));
    EXPECT_THAT(Granted(), UnorderedElementsAre("win_1_A", "win_row_3", "perform_saimah_online_1"));
    EXPECT_EQ(sam.prefs.GetInt("wins_a"), 1);
    EXPECT_EQ(Stored("winsRow"), 3);

    logic->CalculateMatchEndAchivs(MatchEnd({30, 4, 4, 4}));
    EXPECT_EQ(Stored("winsRow"), 0);
    EXPECT_THAT(Granted(), IsEmpty());
}

// The first seat stands in for a spectator on screen, but not when prizes are given.
TEST_F(OnlineAwards, ASpectatorEarnsNothing) {
    // Replaces the cached seat alone; the room's own seats stay as they were.
    sam.run->rooms.state.cachedSeats[Seat(0)] = std::make_shared<const User>(
        User::FromShortMap("someone", ValueMap{{"h", "Ann"}, {"a", 1}, {"p", 0}, {"s", 0}}));
    logic->CalculateMatchEndAchivs(MatchEnd({0, 40, 50, 60}));
    logic->CalculateMatchEndAchivs(MatchEnd({30, 4, 4, 4}));
    EXPECT_THAT(Granted(), IsEmpty());
    // A counted win would give 3 and a counted loss 0.
    EXPECT_EQ(Stored("winsRow"), 2);
}

}  // namespace
}  // namespace tavlo::zamrok
