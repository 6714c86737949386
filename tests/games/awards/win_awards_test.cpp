/*
 * Hands finished hands and matches to the awards logic of each title and checks what is granted,
 * what is counted in the device's preferences and what is stored on the account. Table seats one
 * member among robots, a helper turns a copy of the live match into the ending wanted, and the
 * logic is called with it directly. Grants come back through a signal and are drained by
 * Granted(), while Stored() asks the backend. Accounts often start one short of an award, so that
 * a single finish shows whether it was counted.
 */
#include <gmock/gmock.h>

#include "accounts/account_writer.h"
#include "accounts/harness/member.h"
#include "core/calendar.h"
#include "games/dominoes/dominoes_catalogue.h"
#include "games/dominoes/dominoes_logic.h"
#include "games/dominoes/rules/dominoes_match.h"
#include "games/hearts/hearts_catalogue.h"
#include "games/hearts/hearts_logic.h"
#include "games/hearts/rules/hearts_match.h"
#include "games/whist/rules/whist_match.h"
#include "games/whist/whist_catalogue.h"
#include "games/whist/whist_logic.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "games/zamrok/zamrok_logic.h"
#include "platform/cloud/documents.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Sam at a table of robots, whose match ends as each test says. Online, the same table stands for one of the
// server's that anybody may join.
template <typename Logic>
class Table {
public:
    // The offline table is started first, because the lines after it read the room and its seats.
    // An online table is the same one with its state changed afterwards.
    Table(Project title, std::vector<Achievement> achievements, bool online, ValueMap account = {})
        : backend(clock, title),
          sam(backend, clock, title,
              {.handle = "Sam",
               .account = std::move(account),
               .catalogue = {.achievements = std::move(achievements)}}) {
        RoomController& rooms = sam.run->rooms;
        rooms.offlineTable.Start();
        // These are the seats that Watch() alters to turn Sam into a spectator; the seats of the
        // room itself stay as they are.
        rooms.state.cachedSeats = rooms.state.room->seats;
        if (online) {
            rooms.state.online = true;
            // The room is copied, changed and put back, so whoever still holds the earlier one
            // does not see its seating change.
            auto room = std::make_shared<Room>(*rooms.state.room);
            room->settings.seatingPermissions = Seating::Free;
            rooms.state.room = room;
        }
        // Made last, once the state is complete, which is why the member is an optional.
        logic.emplace(rooms, sam.run->users);
        // The lambda keeps the address of this table, so a Table has to stay where it was built.
        QObject::connect(&sam->achievements, &AchievementsDatabase::Queued,
                         [this](const QString& codedName) { granted << codedName; });
    }

    // The live match, to be changed into the one that ends.
    template <typename GameMatch>
    GameMatch Live() const {
        // Built anew from the snapshot on each call, so a helper starts from the table and not
        // from a match that was altered before.
        return GameMatch(sam.run->rooms.state.snapshot);
    }

    // What the statistics of the finish change on the account, before the awards are given.
    void Finish(const QString& field, int value) {
        // The clock is virtual, so the write gets its second to go through only by being given it
        // here.
        sam.run->users.writer.UpdateMyAccount(field, value);
        clock.Advance(Seconds(1));
    }

    // What the account has of this, once the server has answered.
    Value Stored(const QString& field) {
        clock.Advance(Seconds(1));
        // Fetches the document through the cloud, and so shows what was really written and not
        // what the member's own side believes.
        const auto get = [&](auto answer) { sam.run->cloud.documents.Get(UserDocument(sam.id()), answer); };
        return backend.Await<Document>(get).result.fields.AsMap().Get(field);
    }

    // Empties the list as it returns it, so each call tells only what was granted since the one
    // before.
    QStringList Granted() { return std::exchange(granted, {}); }

    // A spectator, in the first seat that the table is drawn from.
    void Watch() {
        sam.run->rooms.state.cachedSeats[Seat(0)] = std::make_shared<const User>(
            User::FromShortMap("someone", ValueMap{{"h", "Ann"}, {"a", 1}, {"p", 0}, {"s", 0}}));
    }

    // The order of these members counts: the backend is built from the clock, Sam from both, and
    // the logic from Sam's run.
    VirtualClock clock;
    TestBackend backend;
    Member sam;
    std::optional<Logic> logic;
    QStringList granted;
};

// Only the flag tells one hand from another here; the scores stay those of the live table.
zamrok::ZamrokMatch HandEnd(Table<zamrok::ZamrokLogic>& table, bool fifty) {
    auto ended = table.Live<zamrok::ZamrokMatch>();
    ended.fifty = fifty;
    return ended;
}

// Sam's score comes first and the lowest wins: {3, 40, 50, 60} is a win for him and {30, 4, 4, 4}
// a loss.
zamrok::ZamrokMatch MatchEnd(Table<zamrok::ZamrokLogic>& table, std::array<int, seatCount> scores) {
    auto ended = table.Live<zamrok::ZamrokMatch>();
    ended.scores.assign(scores.begin(), scores.end());
    return ended;
}

TEST(ZamrokAwards, AgainstRobotsFiftiesAndWinsAreCountedOnTheDevice) {
    Table<zamrok::ZamrokLogic> table(Project::Zamrok, zamrok::Achievements(), false,
                                     {{"fiftiesRow", 3}, {"winsRow", 3}});
    table.logic->CalculateRoundEndAchivs(HandEnd(table, true));
    // A hand without a fifty adds nothing to my_50s, which stays at 1.
    table.logic->CalculateRoundEndAchivs(HandEnd(table, false));
    EXPECT_EQ(table.sam.prefs.GetInt("my_50s"), 1);
    EXPECT_THAT(table.Granted(), ElementsAre("perform_fifty_1"));

    // Wins at this setting are counted as hard ones; the Whist test below uses 0 for the easy
    // ones.
    table.sam.prefs.SetInt("diff", 2);
    for (int match = 0; match < 3; ++match) table.logic->CalculateMatchEndAchivs(MatchEnd(table, {3, 40, 50, 60}));
    table.logic->CalculateMatchEndAchivs(MatchEnd(table, {30, 4, 4, 4}));
    EXPECT_EQ(table.sam.prefs.GetInt("wins_hard"), 3);
    EXPECT_THAT(table.Granted(), ElementsAre("win_1_hard", "win_3_hard"));
    // Play against robots leaves the rows on the account alone. Had it counted, the three wins
    // would have taken winsRow from 3 to 6 and the loss would then have put it to 0.
    EXPECT_EQ(table.Stored("fiftiesRow"), 3);
    EXPECT_EQ(table.Stored("winsRow"), 3);
}

// Each count starts just below a step: a fifty takes fifties from 4 to 5 and fiftiesRow from 1 to
// 2, and a win takes winsRow from 2 to 3. The fixture is built afresh for each test, so no count
// carries over.
class ZamrokOnline : public testing::Test {
protected:
    Table<zamrok::ZamrokLogic> table{
        Project::Zamrok,
        zamrok::Achievements(),
        true,
        {{"rank", "A"}, {"fifties", 4}, {"fiftiesRow", 1}, {"winsRow", 2}, {"saimahs", 1}}};
};

TEST_F(ZamrokOnline, FiftiesInARowCountUntilAHandEndsWithoutOne) {
    // Named before anything is stored, since the name depends on the time and each Stored() moves
    // the clock on.
    const QString week = WeeklyField("fifties", table.sam.run->rooms.time.GetServerTime());
    table.logic->CalculateRoundEndAchivs(HandEnd(table, true));
    // The total of 5 grants the step of one along with that of five, because the account starts
    // with a count but with no award.
    EXPECT_THAT(table.Granted(),
                UnorderedElementsAre("perform_fifty_online_1", "perform_fifty_online_5", "fifties_row_2"));
    EXPECT_EQ(table.Stored("fifties"), 5);
    EXPECT_EQ(table.Stored("fiftiesRow"), 2);
    // The weekly name has two parts with a dot between them: the map on the account and the key
    // within it. Stored() reads a whole field, so the key is looked up afterwards.
    EXPECT_EQ(table.Stored(week.section('.', 0, 0))[week.section('.', 1)], 1);
    // The day is kept as an ISO date in UTC, not in the device's own zone.
    EXPECT_EQ(table.sam.prefs.GetString("lastfifties_1"),
              UtcDate(table.sam.run->rooms.time.GetServerTime()).toString(Qt::ISODate));

    table.logic->CalculateRoundEndAchivs(HandEnd(table, false));
    EXPECT_EQ(table.Stored("fiftiesRow"), 0);
    EXPECT_THAT(table.Granted(), IsEmpty());
}

TEST_F(ZamrokOnline, AWinCountsByRankAndRowAndALossEndsTheRow) {
    // The rank on the account chooses the count: with rank A the win goes to wins_a and grants
    // win_1_A.
    table.logic->CalculateMatchEndAchivs(MatchEnd(table, {0, 40, 50, 60}));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("win_1_A", "win_row_3", "perform_saimah_online_1"));
    EXPECT_EQ(table.sam.prefs.GetInt("wins_a"), 1);
    EXPECT_EQ(table.Stored("winsRow"), 3);

    table.logic->CalculateMatchEndAchivs(MatchEnd(table, {30, 4, 4, 4}));
    EXPECT_EQ(table.Stored("winsRow"), 0);
    EXPECT_THAT(table.Granted(), IsEmpty());
}

// The first seat stands in for a spectator on screen, but not when prizes are given.
TEST_F(ZamrokOnline, ASpectatorEarnsNothing) {
    table.Watch();
    table.logic->CalculateMatchEndAchivs(MatchEnd(table, {0, 40, 50, 60}));
    table.logic->CalculateMatchEndAchivs(MatchEnd(table, {30, 4, 4, 4}));
    EXPECT_THAT(table.Granted(), IsEmpty());
    // A counted win would have made this 3 and a counted loss 0, so the 2 shows that both were
    // passed over.
    EXPECT_EQ(table.Stored("winsRow"), 2);
}

// A Whist match whose last hand Sam's team took whole, against the contract of `declarer`.
whist::WhistMatch Seek(Table<whist::WhistLogic>& table, Seat declarer, int contract) {
    auto end = table.Live<whist::WhistMatch>();
    end.declarer = declarer;
    end.bids = {contract, 0, 0, 0};
    // Sam's team comes first here and in the rounds: all 13 tricks are theirs and none the other
    // side's.
    end.tricks = {13, 0};
    end.rounds[0] = {13};
    end.rounds[1] = {0};
    return end;
}

TEST(WhistAwards, ASeekAgainstTheirContractIsEpicAndCountsTheSeeksOfBeforeTheFinish) {
    Table<whist::WhistLogic> table(Project::Whist, whist::Achievements(), true,
                                   {{"rank", "D"}, {"seeks", 3}, {"seeksRow", 1}});
    // The total has already moved from 3 to 4 when the awards are worked out, as it has after a
    // real finish. The row has not: the awards themselves take seeksRow from 1 to 2.
    table.Finish("seeks", 4);
    table.logic->CalculateMatchEndAchivs(Seek(table, Seat(1), 9));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acvd1", "acvskr1", "acvskep1", "acvskrow2"));
    EXPECT_EQ(table.sam.prefs.GetInt("seeksepic"), 1);
    EXPECT_FALSE(table.sam.prefs.GetString("lastseeks_1").isEmpty());
    EXPECT_EQ(table.Stored("seeksRow"), 2);
}

TEST(WhistAwards, TheDeclarersSeekEarnsItsContractAndIsNotEpic) {
    Table<whist::WhistLogic> table(Project::Whist, whist::Achievements(), true, {{"rank", "D"}});
    // A contract of 10 earns the award for 8 as well as its own. Seat 0 is Sam's, so the contract
    // was not the opponents' and seeksepic stays at 0.
    table.logic->CalculateMatchEndAchivs(Seek(table, Seat(0), 10));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acvd1", "acvnm8", "acvnm10", "acvskr1"));
    EXPECT_EQ(table.sam.prefs.GetInt("seeksepic"), 0);
}

TEST(WhistAwards, ASeekAgainstTheRobotsCountsOnTheDevice) {
    Table<whist::WhistLogic> table(Project::Whist, whist::Achievements(), false);
    table.sam.prefs.SetInt("diff", 0);
    // The same hand that is epic online earns no epic award against robots, and is counted under
    // seeksnorm.
    table.logic->CalculateMatchEndAchivs(Seek(table, Seat(1), 9));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acveasy1", "acvskn1"));
    EXPECT_EQ(table.sam.prefs.GetInt("seeksnorm"), 1);
}

// Every hand that the player ends online breaks the row of seeks; a spectator's nothing.
TEST(WhistAwards, AHandEndedOnlineEndsTheRowOfSeeksButNotAWatchersOwn) {
    Table<whist::WhistLogic> table(Project::Whist, whist::Achievements(), true, {{"seeksRow", 2}});
    const auto ended = table.Live<whist::WhistMatch>();
    table.Watch();
    table.logic->CalculateRoundEndAchivs(ended);
    EXPECT_EQ(table.Stored("seeksRow"), 2);

    // Sits Sam down again from the room's own seats, which Watch() left alone. The same hand now
    // ends the row.
    table.sam.run->rooms.state.cachedSeats = table.sam.run->rooms.state.room->seats;
    table.logic->CalculateRoundEndAchivs(ended);
    EXPECT_EQ(table.Stored("seeksRow"), 0);
}

// Sam's own last card of a seek ends that hand before the match's awards count the seek in the row.
TEST(WhistAwards, TheHandOfASeekKeepsTheRowForTheMatchToCarryOn) {
    Table<whist::WhistLogic> table(Project::Whist, whist::Achievements(), true, {{"rank", "D"}, {"seeksRow", 1}});
    const whist::WhistMatch seek = Seek(table, Seat(1), 9);
    // The hand ends before the match does. If it cleared the row, the match would count from 0 to
    // 1 and acvskrow2 would not be reached.
    table.logic->CalculateRoundEndAchivs(seek);
    EXPECT_EQ(table.Stored("seeksRow"), 1);
    table.logic->CalculateMatchEndAchivs(seek);
    EXPECT_THAT(table.Granted(), testing::Contains("acvskrow2"));
    EXPECT_EQ(table.Stored("seeksRow"), 2);

    auto theirs = seek;
    // Turning the tricks round is enough to make this the other team's seek; the rounds are left
    // as they were.
    theirs.tricks = {0, 13};
    table.logic->CalculateRoundEndAchivs(theirs);
    EXPECT_EQ(table.Stored("seeksRow"), 0);
}

// Sam's seat has the most and, when heartless, took no point in any hand.
hearts::HeartsMatch HeartsWin(Table<hearts::HeartsLogic>& table, bool heartless) {
    auto end = table.Live<hearts::HeartsMatch>();
    end.scores = {30, 5, 5, -40};
    // The totals are the same either way, so only the points of this hand tell an ordinary win
    // from a heartless one.
    if (!heartless) end.rounds[Seat(0)] = {30};
    return end;
}

TEST(HeartsAwards, AHeartlessWinCountsTheWinsOfBeforeTheFinishAndAnotherWinEndsTheRow) {
    Table<hearts::HeartsLogic> table(Project::Hearts, hearts::Achievements(), true,
                                     {{"rank", "D"}, {"saimahs", 3}, {"saimahsRow", 1}});
    table.Finish("saimahs", 4);
    table.logic->CalculateMatchEndAchivs(HeartsWin(table, true));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acvd1", "acvskr1", "acvskrow2"));
    EXPECT_FALSE(table.sam.prefs.GetString("lastsaimahs_1").isEmpty());
    EXPECT_EQ(table.Stored("saimahsRow"), 2);

    // Still a win, but with points taken, so the row goes from 2 to 0 and not on to 3.
    table.logic->CalculateMatchEndAchivs(HeartsWin(table, false));
    EXPECT_THAT(table.Granted(), IsEmpty());
    EXPECT_EQ(table.Stored("saimahsRow"), 0);
}

TEST(HeartsAwards, AHeartlessWinAgainstTheRobotsCountsOnTheDevice) {
    Table<hearts::HeartsLogic> table(Project::Hearts, hearts::Achievements(), false);
    table.sam.prefs.SetInt("diff", 2);
    table.logic->CalculateMatchEndAchivs(HeartsWin(table, true));
    table.logic->CalculateMatchEndAchivs(HeartsWin(table, false));
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acvhard1", "acvskn1"));
    // Both wins count under winshard, but only the heartless one here.
    EXPECT_EQ(table.sam.prefs.GetInt("saimahsrobot"), 1);
    EXPECT_EQ(table.sam.prefs.GetInt("winshard"), 2);
}

// A shut-out earns nothing of its own, but is counted in a row.
TEST(DominoesAwards, ShutOutsInARowAreCountedAndAnotherWinEndsTheRow) {
    Table<dominoes::DominoesLogic> table(Project::Dominoes, dominoes::Achievements(), true,
                                         {{"rank", "C"}, {"saimahsRow", 1}, {"winsRow", 2}});
    auto end = table.Live<dominoes::DominoesMatch>();
    end.scores = {50, 0, 0, 0};
    table.logic->CalculateMatchEndAchivs(end);
    // The win takes winsRow from 2 to 3, which is granted; the shut-out takes saimahsRow from 1 to
    // 2, which grants nothing.
    EXPECT_THAT(table.Granted(), UnorderedElementsAre("acvc1", "acvwinrow3"));
    EXPECT_EQ(table.Stored("saimahsRow"), 2);

    // Sam still has the most, so winsc goes on to 2, but the others have points and the row of
    // shut-outs ends.
    end.scores = {50, 10, 10, 10};
    table.logic->CalculateMatchEndAchivs(end);
    EXPECT_THAT(table.Granted(), IsEmpty());
    EXPECT_EQ(table.Stored("saimahsRow"), 0);
    EXPECT_EQ(table.sam.prefs.GetInt("winsc"), 2);
}

}  // namespace
}  // namespace tavlo
