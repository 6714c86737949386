/*
 * Checks what one player can learn about others: profiles by ID, search, handle checks, the short
 * maps kept in the account, leaderboards, and how times are written. The helpers wait for one
 * answer each, and cutting Sam's link separates what is already known from what needs the server.
 */
#include "accounts/harness/accounts_test.h"
#include "accounts/time_format.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class PlayersTest : public AccountsTest {
protected:
    Outcome<UserPtr> LookUp(const QString& id) {
        return backend.Await<UserPtr>([&](auto answer) { sam->cache.GetUserById(id, answer); });
    }
    QStringList Find(const QString& query, const std::vector<UserPtr>& leaveOut = {}, int size = -1) {
        const auto search = [&](auto answer) { sam->search.FindUsersFilterred(query, leaveOut, answer, size); };
        QStringList handles;
        // Takes the result alone, so a failed search looks like one that found nobody.
        for (const UserPtr& user : backend.Await<std::vector<UserPtr>>(search).result) handles << user->handle;
        return handles;
    }
    Outcome<bool> IsFree(const QString& handle) {
        return backend.Await<bool>([&](auto answer) { sam->search.CheckHandleAvailable(handle, answer); });
    }

    Member& sam = Join({"Sam"});
    Member& lina = Join({"Lina"});
};

TEST_F(PlayersTest, AProfileIsReadOnceAndABadIdNever) {
    EXPECT_EQ(LookUp(lina.id()).result->handle, "Lina");
    sam.link->Cut();
    EXPECT_EQ(LookUp(lina.id()).result->handle, "Lina");
    EXPECT_EQ(LookUp(sam.id()).result->handle, "Sam");
    EXPECT_EQ(LookUp("somebody").error.code, ErrorCode::Offline);
    // NotFound rather than Offline shows that an ID with a path in it is refused without asking
    // the server.
    EXPECT_EQ(LookUp("../Chats/a_b").error.code, ErrorCode::NotFound);
}

TEST_F(PlayersTest, SearchGoesByHandleOrShortId) {
    Join({"Linabright"});
    Join({"robot"});
    // The avatar is no number, which makes the profile unreadable; the searches below leave it
    // out.
    Join({"Lindamaged", {{"avatar", "no such name"}}});

    EXPECT_THAT(Find("LIN"), ElementsAre("Lina", "Linabright"));
    EXPECT_THAT(Find("lin", {}, 1), ElementsAre("Lina"));
    EXPECT_THAT(Find("lin", {lina.me()}), ElementsAre("Linabright"));
    EXPECT_THAT(Find(lina.id().left(10)), ElementsAre("Lina"));
    EXPECT_THAT(Find("Linabright"), ElementsAre("Linabright"));
    EXPECT_THAT(Find("rob"), ElementsAre());
    sam.link->Cut();
    EXPECT_THAT(Find("lin"), ElementsAre());
}

TEST_F(PlayersTest, AFailedHandleCheckIsToldFromATakenHandle) {
    EXPECT_TRUE(IsFree("Lin").result);
    // Sam's own handle in other capitals counts as free for Sam, while Lina's counts as taken.
    EXPECT_TRUE(IsFree("SAM").result);
    const auto taken = IsFree("LINA");
    EXPECT_FALSE(taken.result || taken.error);

    sam.link->Cut();
    const auto unknown = IsFree("Lin");
    EXPECT_TRUE(!unknown.result && unknown.error);
}

TEST_F(PlayersTest, StoredShortMapsAreRepairedAndKeptFresh) {
    Member& omar = Join({"Omar"});
    // Wrong shapes on purpose: a map where a list belongs, a list where a map belongs, and an
    // entry for somebody who is no friend.
    Write(sam, {{"friends", ValueMap{{lina.id(), ShortMap()}}},
                {"friendsDict", ValueMap{{"formerFriend", ShortMap()}}},
                {"blockedPlayers", ValueList{omar.id()}}});
    sam->cache.CacheBlocked();
    Settle();
    EXPECT_EQ(Stored(sam)["friends"], Value(ValueList{lina.id()}));
    EXPECT_EQ(Stored(sam)["friendsDict"], Value(ValueMap{{lina.id(), lina.me()->ShortDict()}}));
    EXPECT_EQ(Stored(sam)["blockedPlayers"][omar.id()]["h"], "Omar");
    EXPECT_EQ(sam->cache.HandleFromCached(lina.id()), "Lina");
    EXPECT_EQ(sam->cache.HandleFromCached(omar.id()), omar.id());

    Write(lina, {{"stars", 600}});
    Write(omar, {{"avatar", 5}});
    // Meeting the changed profiles, by lookup or by search, is enough to bring the short maps up
    // to date.
    LookUp(lina.id());
    Find("omar");
    Settle();
    EXPECT_EQ(sam.me()->friends.at(0).stars, 600);
    EXPECT_EQ(sam.me()->blockedPlayers.at(0).avatar, 5);
}

TEST_F(PlayersTest, TheFirstTenOfAnyBoardAreTopPlayers) {
    // The nine have 999 down to 991 stars, so Lina is tenth, Sam eleventh and Omar twelfth. Omar
    // still counts as a top player through his trophy, on another board.
    for (int place = 1; place <= 9; ++place) {
        backend.PrepareProfile({}, "Star" + QString::number(place), {{"stars", 1000 - place}});
    }
    Member& omar = Join({"Omar", {{"stars", 1}, {"trophyCount", 1}}});
    Write(lina, {{"stars", 20}});
    Write(sam, {{"stars", 10}});
    clock.Advance(std::chrono::minutes(10));
    sam.link->SetDelay(Seconds(0.1));
    const Instant start = clock.UtcNow();
    sam.Restart();

    EXPECT_EQ(sam->leaderboards.Of(Leaderboards::Board::Stars).size(), 12u);
    EXPECT_TRUE(sam->leaderboards.IsTopUser(lina.id().left(10)));
    EXPECT_TRUE(sam->leaderboards.IsTopUser(omar.id()));
    EXPECT_FALSE(sam->leaderboards.IsTopUser(sam.id()));
    EXPECT_GT(sam.run->account.leaderboardTime(), start);
}

TEST(TimeFormat, ShortensWithAge) {
    const auto local = [](int year, int month, int day, int hour, int minute) {
        return ToInstant(QDateTime(QDate(year, month, day), QTime(hour, minute)));
    };
    const Instant now = local(2024, 1, 6, 20, 0);
    // The calendar day decides, not the hours passed: 19 h 55 min ago is still today, while 20 h 1
    // min ago is already a date. The year works alike, less than a week back.
    EXPECT_EQ(FormatTime(local(2024, 1, 6, 0, 5), now), "12:05 AM");
    EXPECT_EQ(FormatTime(local(2024, 1, 5, 23, 59), now), "Jan 05");
    EXPECT_EQ(FormatTime(local(2023, 12, 31, 23, 59), now), "12/2023");
    EXPECT_EQ(FormatTimeFull(local(2024, 1, 5, 15, 7)), "3:07 PM  •  5/1/2024");
}

}  // namespace
}  // namespace tavlo
