/*
 * Drives friend requests, friendships, blocks, presence and moderation through signed-in members,
 * and checks the outcomes on the acting side as well as on the side of the member they concern.
 * Most steps go through Do, which waits for the answer and then settles, so the other member's
 * state can be checked right after it. Profile reads a member anew from the back end, while a User
 * kept in a variable stays as it was when taken, and several tests turn on that difference. The
 * moderation tests need a third member and an administrator, which their fixture sets up before
 * each one.
 */
#include "accounts/social/social_test.h"
#include "core/constants.h"
#include "server/operator.h"

namespace tavlo {
namespace {

class FriendsTest : public SocialTest {
protected:
    // With `add` false the same call lifts the block. The answer is the code that the service
    // hands to `done`.
    ErrorCode Block(Member& blocker, Member& other, bool add = true) {
        return Do([&](Done done) { blocker->social.blocking.UpdateBlockedPlayers(*other.me(), add, done); });
    }
};

TEST_F(FriendsTest, AnAcceptedRequestMakesFriendsOnBothSides) {
    // Has to be connected before the request is sent, as it records nothing that arrived earlier.
    const PushLog pushes(bob);
    ASSERT_EQ(Ask(ann, bob), ok);
    EXPECT_THAT(pushes.lines, ElementsAre("request 👥 Ann: طلب صداقة جديد"));
    // A request has a direction: Ann has asked Bob, so the same question put from Bob's side is
    // answered with false.
    EXPECT_TRUE(ann->social.friends.FriendRequestExists(Profile(ann, bob)));
    EXPECT_FALSE(bob->social.friends.FriendRequestExists(Profile(bob, ann)));

    // Ask reads Bob's profile again here, so Ann's second try is made with a profile that was read
    // after the first request.
    EXPECT_EQ(Ask(ann, bob), ErrorCode::Denied);
    EXPECT_EQ(pushes.lines.size(), 1) << "A refused request is not announced";

    ASSERT_EQ(Do([&](Done done) { bob->social.friends.AddFriend(RequestsOf(*bob.me()).at(0), done); }), ok);
    EXPECT_THAT(bob.me()->friendRequests, IsEmpty());
    // Either side keeps the other's short form under the other's id, so both documents have to be
    // checked.
    EXPECT_EQ(Stored(bob)["friendsDict"][ann.id()], ann.me()->ShortDict());
    EXPECT_EQ(Stored(ann)["friendsDict"][bob.id()], bob.me()->ShortDict());
    EXPECT_TRUE(ann->social.friends.IsFriend(bob.id()));

    Member& cat = Named("Cat");
    // Ann's one friend is Bob. Cat has no friends yet, which gives 0; once Cat befriends Bob he is
    // in both lists, which gives 1. Cat's profile is read again for the second count, as the first
    // copy lacks the new friend.
    EXPECT_EQ(ann->social.friends.GetMutualsCount(Profile(ann, cat)), 0);
    Befriend(cat, bob);
    EXPECT_EQ(ann->social.friends.GetMutualsCount(Profile(ann, cat)), 1);
}

TEST_F(FriendsTest, ADeletedRequestCannotBeAccepted) {
    ASSERT_EQ(Ask(ann, bob), ok);
    // A copy, because the removal empties the list it comes from, and the same request is
    // presented again afterwards.
    const FriendRequest request = RequestsOf(*bob.me()).at(0);
    EXPECT_EQ(Do([&](Done done) { bob->social.friends.RemoveFriendRequest(request, done); }), ok);
    EXPECT_THAT(bob.me()->friendRequests, IsEmpty());
    EXPECT_EQ(Do([&](Done done) { bob->social.friends.AddFriend(request, done); }), ErrorCode::Denied);
    EXPECT_THAT(bob.me()->friends, IsEmpty());
}

TEST_F(FriendsTest, RemovingAFriendDropsOnlyTheirSummaries) {
    Member& cat = Named("Cat");
    Befriend(ann, bob);
    Befriend(ann, cat);
    // Ann has a conversation with Bob but none with Cat, so the loop below removes one friend with
    // a summary and one without. Cat's message to Bob leaves him a second summary that has to
    // survive.
    Say(ann, bob, "hello");
    Say(cat, bob, "hi");

    for (Member* former : {&bob, &cat}) {
        ASSERT_EQ(Do([&](Done done) { ann->social.friends.RemoveFriend(former->id(), done); }), ok);
        EXPECT_THAT(former->me()->friends, IsEmpty());
    }
    EXPECT_THAT(ann.me()->friends, IsEmpty());
    EXPECT_THAT(ann.me()->chatInfo, IsEmpty());
    ASSERT_EQ(bob.me()->chatInfo.size(), 1u);
    EXPECT_TRUE(SummaryWith(*bob.me(), cat.id()));
    EXPECT_EQ(Do([&](Done done) { ann->social.friends.RemoveFriend("nobody", done); }), ErrorCode::NotFound);
}

TEST_F(FriendsTest, TheLimitsRefuseWithTheirBanners) {
    const User target = Profile(ann, bob);
    // The friends limit lets a list of exactly friends_limit through and refuses one entry more.
    Suppose(ann, [](User& me) { me.friends = Strangers(friends_limit + 1); });
    EXPECT_EQ(Ask(ann, target), ErrorCode::ListFull);
    Suppose(ann, [](User& me) { me.friends = Strangers(friends_limit); });
    EXPECT_EQ(Ask(ann, target), ok);

    // The blocked limit is stricter: a list that already holds blocked_limit entries takes no
    // more, and one entry fewer still leaves room. Strangers returns copies of one user, so
    // entries are counted here, not different ids.
    Suppose(ann, [](User& me) { me.blockedPlayers = Strangers(blocked_limit); });
    EXPECT_EQ(Block(ann, bob), ErrorCode::ListFull);
    // Lifting a block is not held to the limit, and it succeeds although the refused call above
    // never put Bob on the list.
    EXPECT_EQ(Block(ann, bob, false), ok);
    Suppose(ann, [](User& me) { me.blockedPlayers = Strangers(blocked_limit - 1); });
    EXPECT_EQ(Block(ann, bob), ok);
    // The whole list is compared, so this also shows that the calls answered with ok raised no
    // banner.
    EXPECT_THAT(ann.bannersShown, ElementsAre("Your account's friends limit is 5000",
                                              "You've reached the limit for number of blocked players"));
}

TEST_F(FriendsTest, ABlockRefusesRequestsUntilItIsLifted) {
    // Taken before the block, so this copy of Bob knows nothing of it. The refusal below therefore
    // can't come from the profile that is passed in.
    const User seenBefore = Profile(ann, bob);
    ASSERT_EQ(Block(bob, ann), ok);
    EXPECT_TRUE(bob->social.blocking.IsBlocked(ann.id()));
    EXPECT_THAT(ann.me()->blockedBy, ElementsAre(bob.id()));
    EXPECT_EQ(Ask(ann, seenBefore), ErrorCode::Denied);
    EXPECT_THAT(ann.bannersShown, ElementsAre("You are blocked by this player"));

    ASSERT_EQ(Block(bob, ann, false), ok);
    EXPECT_FALSE(bob->social.blocking.IsBlocked(ann.id()));
    EXPECT_EQ(Ask(ann, bob), ok);
}

TEST_F(FriendsTest, OldBlocksAreCopiedToTheBlockedOnce) {
    // The block is in Cat's document from the start, without Block having been called, so nothing
    // has told Ann of it. Her request is refused all the same.
    Member& cat = Named("Cat", {{"blockedPlayers", ValueMap{{ann.id(), ShortMap()}}}});
    EXPECT_EQ(Ask(ann, cat), ErrorCode::Denied);
    EXPECT_THAT(ann.bannersShown, ElementsAre("You are blocked by this player"));

    // Takes no callback, so Settle is what gives the copying time to finish.
    cat->social.blocking.UpdateOthersBlockedBy();
    Settle();
    EXPECT_THAT(ann.me()->blockedBy, ElementsAre(cat.id()));

    // A second block, written straight into the document. Bob's list stays empty after the next
    // call, which shows that the copying is not repeated.
    Write(cat, {{"blockedPlayers." + bob.id(), ShortMap()}});
    cat->social.blocking.UpdateOthersBlockedBy();
    Settle();
    EXPECT_THAT(bob.me()->blockedBy, IsEmpty());
}

TEST_F(FriendsTest, AFriendIsSeenOnlineAtATableAndGone) {
    Befriend(ann, bob);
    const AccountState& seen = ann.run->account;
    // A copy from before Bob hosts a table. The answers below change while it stays the same, so
    // they come from the account state and not from this object.
    const User user = ann.me()->friends.at(0);
    EXPECT_FALSE(seen.IsOnline(user));

    const QString roomId = Host(bob);
    EXPECT_TRUE(seen.IsOnline(user));
    EXPECT_EQ(seen.RoomOf(user), roomId);

    ann->session.OnApplicationPause(true);
    // Read before the cut, since LastSeen has to give the moment at which Bob's link went, even
    // though Ann learns of it after her pause.
    const Instant left = clock.UtcNow();
    bob.link->Cut();
    Settle();
    EXPECT_TRUE(seen.IsOnline(user)) << "Nothing is followed during a pause";

    ann->session.OnApplicationPause(false);
    Settle();
    EXPECT_FALSE(seen.IsOnline(user));
    EXPECT_EQ(seen.LastSeen(user), left);
    EXPECT_EQ(seen.RoomOf(user), "");
}

TEST(FriendRequestTest, OlderEntriesAreRead) {
    // An avatar may be stored as a number, as the number in text, or as a name: \"joker\" becomes
    // 54. An unknown name and a missing value both give 0 and don't fail.
    const std::pair<Value, int> avatars[]{{12, 12}, {"12", 12}, {"joker", 54}, {"unheard of", 0}, {{}, 0}};
    for (const auto& [stored, number] : avatars) {
        EXPECT_EQ(FriendRequest::Read({{"avatar", stored}}).avatar, number) << stored;
    }
}

// Ann is the administrator, Bob an ordinary player, and Cat the one who is reported or removed.
class ModerationTest : public SocialTest {
protected:
    ModerationTest() {
        server::MakeAdministrator(backend.DataDir(), ann.id());
        // The right is granted in the back end's data directory, so it reaches Ann's own account
        // some time later. Without this wait a test could act before she has it.
        backend.RunUntil([this] { return ann.me()->admin; });
    }

    // Member initialisers run before the constructor's body, so Cat has joined by the time Ann is
    // made administrator.
    Member& cat = Named("Cat");
};

TEST_F(ModerationTest, OnlyAnAdministratorReadsReports) {
    const auto report = [&](Done done) { bob->social.moderation.SubmitReport(cat.id(), "Cheating", "Twice", done); };
    // The report's createdAt is compared with this exact time, so the clock is read before the
    // report is filed.
    const Instant filed = clock.UtcNow();
    ASSERT_EQ(Do(report), ok);
    EXPECT_TRUE(bob->social.moderation.WasReported(cat.id()));

    const auto load = [&](Member& reader) {
        return Do([&](Done done) { reader->social.moderation.GetPlayerReports(cat.id(), done); });
    };
    EXPECT_EQ(load(ann), ErrorCode::NotFound) << "The player is not cached yet";
    // Both readers cache Cat, so that Bob's refusal is about his rights and not about a missing
    // player, which would give NotFound.
    for (Member* reader : {&ann, &bob}) (*reader)->cache.GetUserById(cat.id(), {});
    Settle();
    EXPECT_EQ(load(bob), ErrorCode::Denied);
    ASSERT_EQ(load(ann), ok);
    const TextMap expected{{"reporter", bob.id()},
                           {"against", cat.id()},
                           {"reason", "Cheating"},
                           {"comments", "Twice"},
                           {"createdAt", Value(filed).ToString()}};
    // The reports are not part of the answer; they are put on the cached user.
    EXPECT_THAT(ann->cache.GetCachedUser(cat.id())->reports, ElementsAre(expected));

    const auto warnings = [&](auto answer) { ann->social.moderation.PlayerWarnings(*cat.me(), answer); };
    EXPECT_EQ(backend.Await<std::vector<TextMap>>(warnings).error.code, ok);

    cat.link->Cut();
    Settle();
    // A report that fails leaves no mark, so WasReported stays false for Bob.
    EXPECT_EQ(Do([&](Done done) { cat->social.moderation.SubmitReport(bob.id(), "", "", done); }), ErrorCode::Offline);
    EXPECT_FALSE(cat->social.moderation.WasReported(bob.id()));
}

TEST_F(ModerationTest, OnlyAnAdministratorRemovesAPlayer) {
    bob->social.moderation.RemovePlayers(cat.id(), "Spite");
    // An id that belongs to nobody raises no banner for Ann: her list further down holds just the
    // one for Cat.
    ann->social.moderation.RemovePlayers("nobody", "Slip");
    Settle();
    EXPECT_THAT(bob.bannersShown, ElementsAre("You don't have sufficient privileges"));
    EXPECT_FALSE(Stored(cat).IsNull());

    ann->social.moderation.RemovePlayers(cat.id(), "Cheating");
    Settle();
    EXPECT_THAT(ann.bannersShown, ElementsAre("Account deleted successfully"));
    EXPECT_TRUE(Stored(cat).IsNull());
}

TEST_F(ModerationTest, ActionsInQuickSuccessionAreAllRecorded) {
    // No Settle in between, so the second action is requested without waiting for the first. If
    // each wrote back a list built from the same old copy, \"first\" would be lost.
    ann->social.moderation.UpdateAdminAction("bans", "first");
    ann->social.moderation.UpdateAdminAction("bans", "second");
    Settle();
    EXPECT_EQ(Stored(ann)["adminActions"]["bans"], Value(ValueList{"first", "second"}));
}

}  // namespace
}  // namespace tavlo
