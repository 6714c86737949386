/*
 * Checks the list of past matches, the opening of a shared one, and signing up for a tournament.
 * SetUp seats two members in a running room, then copies its fields into 23 stored matches whose
 * IDs end in their number, so Page can turn answers back into numbers. The tournament test uses
 * the plain fixture and puts its node into the server's store itself.
 */
#include "accounts/harness/accounts_test.h"
#include "rooms/room_paths.h"
#include "server/store/sqlite_store.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

// Sam and Lina have 23 stored matches, numbered from the newest. Number 10, the last of its page, is damaged.
class MatchHistoryTest : public AccountsTest {
protected:
    void SetUp() override {
        for (Member* member : {&sam, &lina}) {
            member->run->rooms.presence.AttachPresenceCheck();
            member->run->rooms.quickMatch.JoinRandom({});
            Settle();
        }
        const RoomPtr room = sam.run->rooms.state.room;
        // A failure here ends SetUp and keeps the test body from running, so no test works with an
        // empty roomId.
        ASSERT_TRUE(room && room->Running());
        roomId = room->id;
        const qint64 now = ToUnixMs(clock.UtcNow());
        for (int number = 1; number <= 23; ++number) {
            ValueMap fields = room->dict;
            // One millisecond older for each number: 1 is the newest, 23 the oldest.
            fields["t"] = now - number;
            fields["privateIds"] = ValueList{sam.id(), lina.id()};
            fields["history"] = ValueMap{{"0", room->dict.At("0")}};
            if (number == 10) fields["g"] = ValueList{"no settings"};
            // Stored as they were played, over the months, in rooms long gone.
            backend.WriteWhileStopped({historiesCollection, IdOf(number)}, fields);
        }
        Settle();
        lina.run->rooms.joiner.LeaveRoom();
        Settle();
    }

    QString IdOf(int number) const { return roomId + QString::number(number); }
    std::vector<int> Page(int page, bool favorites = false) {
        const auto fetch = [&](auto answer) { lina->history.FetchHistory(lina.id(), page, favorites, answer); };
        std::vector<int> numbers;
        for (const RoomPtr& room : backend.Await<MatchHistory::Rooms>(fetch).result) {
            numbers.push_back(room->id.mid(roomId.size()).toInt());
        }
        return numbers;
    }

    Member& sam = Join({"Sam"});
    Member& lina = Join({"Lina"});
    QString roomId;
};

TEST_F(MatchHistoryTest, PagesFollowOneAnotherAndAreReadOnce) {
    // Pages hold ten and count from 0. Asking for the second brings the first as well, as the cut
    // link then shows; that one gives nine because number 10 cannot be read.
    EXPECT_THAT(Page(1), ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    lina.link->Cut();
    EXPECT_THAT(Page(0), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Not read before the cut, so it fails, and the banner tells this from the end of the list.
    EXPECT_THAT(Page(2), ElementsAre());
    EXPECT_THAT(lina.bannersShown, ElementsAre("Failed to retrieve history"));

    lina.link->Restore();
    clock.Advance(Seconds(60));
    EXPECT_THAT(Page(2), ElementsAre(21, 22, 23));
    EXPECT_THAT(Page(4), ElementsAre());
}

TEST_F(MatchHistoryTest, ChangedFavouritesAreReadAgainEvenAfterTheOtherList) {
    Write(lina, {{"favorites", ValueList{IdOf(5), "gone", IdOf(2)}}});
    // Favourites keep the order of the account's list, not of time, and an ID without a match is
    // left out.
    EXPECT_THAT(Page(0, true), ElementsAre(5, 2));
    EXPECT_THAT(Page(1, true), ElementsAre());

    Write(lina, {{"favorites", Value::ArrayUnion({IdOf(7)})}});
    lina->history.favoritesUpdated = true;
    // Reading the other list in between must not use up the flag, or 7 would be missing below.
    Page(0);
    EXPECT_THAT(Page(0, true), ElementsAre(5, 2, 7));
}

TEST_F(MatchHistoryTest, ASharedMatchOpensFromTheOwnSeatOrFails) {
    const auto open = [&](const QString& id) {
        return backend.Await([&](Done done) { lina->history.FetchSentHistory(id, done); });
    };
    const TableState& table = lina.run->rooms.state;
    // Damaged, not stored, and no ID at all: the three get the same answer, and the table does not
    // turn to watching.
    for (const QString& id : {IdOf(10), IdOf(99), QString("a/b")}) EXPECT_EQ(open(id), ErrorCode::NotFound);
    EXPECT_FALSE(table.isWatching);

    ASSERT_EQ(open(IdOf(3)), ok);
    EXPECT_TRUE(table.isWatching);
    EXPECT_EQ(table.room->seats[table.perspective]->id, lina.id());
}

TEST_F(AccountsTest, APlayerEntersATournamentAndWithdraws) {
    // The store is written to directly, so the server stays stopped until the node is committed.
    backend.Stop();
    const auto store = server::OpenExistingStore(backend.DataDir());
    store->PutNode({t_col, "CUP01", ValueMap{{"t", -ToUnixMs(clock.UtcNow())}, {"td", 60}, {"x", 4}, {"c", 0}}});
    store->Commit();
    backend.Start();

    Member& sam = Join({"Sam"});
    const auto send = [&](qint64 checksum, bool unregister) {
        const auto write = [&](Done done) {
            sam->tournaments.RegisterForTournament("CUP01", checksum, done, unregister);
        };
        EXPECT_EQ(backend.Await(write), ok);
        const auto read = [&](auto answer) { sam.run->cloud.realtime.Read(TournamentPath("CUP01"), answer); };
        return backend.Await<Value>(read).result;
    };
    const Value entry = send(0, false)["u"][sam.id()];
    EXPECT_EQ(entry["h"], "Sam");
    EXPECT_EQ(entry["k"], sam.id());

    const Value afterwards = send(1, true);
    EXPECT_TRUE(afterwards["u"].IsNull());
    // The calls passed 0 and 1, and the number has gone up by one with each write.
    EXPECT_EQ(afterwards["c"], 2);
}

}  // namespace
}  // namespace tavlo
