/*
 * Checks what the account state keeps about the signed-in user and about others. The fixture signs
 * in "me" with an account at a fixed time, and each test then changes the user, the account or the
 * presence and reads the state back.
 */
#include "core/account_state.h"

#include <gtest/gtest.h>

#include "platform/base/settings.h"
#include "platform/base/virtual_clock.h"
#include "support/printers.h"

namespace tavlo {
namespace {

struct AccountStateTest : testing::Test {
    AccountStateTest() {
        state.SetUserId(me.id);
        state.SetMyAccount(me, now);
    }

    // The order of the members matters: `now` and `state` are both built from the clock, so it
    // must come first.
    VirtualClock clock;
    Instant now = clock.UtcNow();
    AccountState state{clock, Settings()};
    User me = User::FromShortMap("me");
};

TEST_F(AccountStateTest, ABanEndsOnTimeAndStaysWithItsUser) {
    me.bannedUntil = now + std::chrono::hours(1);
    // The end of the ban is already free: with the time equal to bannedUntil the user is no longer
    // banned.
    state.SetMyAccount(me, me.bannedUntil);
    EXPECT_FALSE(state.banned());
    state.SetMyAccount(me, now);
    EXPECT_TRUE(state.banned());
    state.SetUserId("other");
    EXPECT_FALSE(state.banned());
    EXPECT_FALSE(state.myAccount());
}

TEST_F(AccountStateTest, ALateSnapshotDoesNotReviveASuspiciousAccount) {
    state.FlagSuspicious();
    state.SetMyAccount(me, now);
    EXPECT_FALSE(state.myAccount());
    EXPECT_EQ(state.GetUserId(), "");
}

TEST_F(AccountStateTest, PresenceIsHeardOnlyOfOthers) {
    const User other = User::FromShortMap("other");
    // Both users get the same reports, so the difference in the answers comes from who they are.
    for (const QString& id : {me.id, other.id}) {
        state.SetOnline(id, false);
        state.SetLastSeen(id, now);
        state.SetRoom(id, "room");
    }
    const auto presence = [&](const User& user) {
        return std::tuple(state.IsOnline(user), state.LastSeen(user), state.RoomOf(user));
    };
    EXPECT_EQ(presence(me), std::tuple(true, neverTime, QString()));
    EXPECT_EQ(presence(other), std::tuple(false, now, QString("room")));
}

}  // namespace
}  // namespace tavlo
