/*
 * Follows friendships from the first request to removal, and checks what the friends, search and
 * share screens show on the way. Two clients run side by side, so an act on one is checked by
 * waiting for its effect on the other. The tests rely on befriending order, message order and
 * whether each friend is free, in a room or offline, since these decide how the lists are sorted.
 */
#include "journeys/friends/friends_journey.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

TEST_F(FriendsJourney, TwoStrangersBecomeFriendsAndSeeWhereEachOtherIs) {
    OpenCard(ann, bob, "bo");
    ann.Tap("PlayerProfile/add");
    bob.WaitForText("طلب صداقة من Ann");
    bob.SavePicture("friends/popup-ar");
    bob.Tap("Chat Notification");
    AwaitText(bob, "tabs/1/badge", "1");
    bob.SavePicture("friends/requests-ar");
    bob.Tap("requests/accept");
    bob.WaitForText("تم إضافة Ann إلى أصقائك");
    bob.WaitFor("requests/empty");

    ann.Back();
    AwaitText(ann, "players/relation", "Friend");
    ann.SavePicture("friends/search");
    ann.Tap("tabs/0");
    EXPECT_EQ(ann.WaitFor("conversations/online").Get("color").value<QColor>(), QColor("#80FF80"));
    EXPECT_EQ(ann.Text("conversations/message"), "No messages");
    ann.Tap("conversations/" + Id(bob));
    AwaitText(ann, "last_seen", "Online");

    bob.Tap("tabs/0");
    bob.WaitFor("conversations/online");
    // Host starts from the main menu, so Bob has to leave the friends screen first.
    bob.Back();
    Host(bob);
    AwaitText(ann, "last_seen", "In room");

    // At a table a pop-up only tells.
    Post(ann, bob, "Good luck");
    AwaitText(bob, "Chat Notification/content", "Good luck");
    EXPECT_FALSE(bob.Find("Chat Notification").Get("tappable").toBool());
    world.time.Wait(popupSeconds);
    EXPECT_FALSE(bob.Sees("Chat Notification"));

    bob.Game().rooms.joiner.LeaveRoom({});
    AwaitText(ann, "last_seen", "Online");

    // And the other way round.
    bob.Restart();
    OpenChat(bob, ann);
    AwaitText(bob, "last_seen", "أونلاين");
    // The first step back leaves the chat and the second the friends screen, which brings Ann to
    // where Host begins.
    ann.Back();
    ann.Back();
    Host(ann);
    AwaitText(bob, "last_seen", "داخل غرفة");
    ann.Quit();
    // Only the beginning is compared, as the rest depends on the time.
    Await([&] { return bob.Text("last_seen").startsWith("آخر ظهور: "); });

    // Read while Bob's client still runs, because Id asks that client.
    const QString bobsId = Id(bob);
    bob.Quit();
    // Ann starts afresh when Bob has already gone, so his last visit has to come from what is
    // stored and not from seeing him leave.
    ann.Start();
    ann.Tap("Main/Friends");
    ann.Tap("conversations/" + bobsId);
    Await([&] { return ann.Text("last_seen").startsWith("Last seen: "); });
}

TEST_F(FriendsJourney, ConversationsGoByTheirLastMessageAndThenByTheSearch) {
    Player& abby = Join({.handle = "Abby"});
    Player& cabin = Join({.handle = "cabin <i>WWWWWWWWWWWWWWWW"});
    for (Player* other : {&abby, &cabin, &bob}) Befriend(ann, *other);
    Post(cabin, ann, "Tonight at nine?");
    Post(bob, ann, "مساء الخير");
    Post(bob, ann, "هل نلعب الليلة؟");
    world.time.Wait(popupSeconds);

    ann.Tap("Main/Friends");
    ann.SavePicture("friends/conversations");
    const QString cabins = cabin.Game().account.myAccount()->handle;
    // Bob wrote last, cabin before him and Abby not at all.
    EXPECT_THAT(Order(ann, "conversations/username"), ElementsAre("Bob", cabins, "Abby"));
    // Two conversations have something unread, though three messages came: the badge counts
    // conversations.
    EXPECT_EQ(ann.Text("tabs/0/badge"), "2");
    ann.Type("Friends/search", "AB");
    world.time.Wait(0.1);
    // The search reorders and hides nobody. Both "cabin" and "Abby" contain "ab" in some case and
    // keep their order by last message; Bob matches nothing and comes last.
    EXPECT_THAT(Order(ann, "conversations/username"), ElementsAre(cabins, "Abby", "Bob"));

    SocialOf(abby).friends.RemoveFriend(Id(ann));
    Await([&] { return !ann.Sees("conversations/" + Id(abby)); });
}

TEST_F(FriendsJourney, ASearchThatIsLateOrFailsLeavesNoTrace) {
    // Slow enough for the loading sign to be seen and for the tab to be left before the answer
    // comes.
    ann.link->SetDelay(Seconds(1));
    ann.Tap("Main/Friends");
    ann.Tap("tabs/3");
    ann.Type("Friends/search", "bo");
    ann.Tap("Friends/find");
    EXPECT_TRUE(ann.Sees("players/loading"));
    ann.Tap("tabs/2");
    // Outlasts the delayed answer, which must not fill the tab that is open by then.
    world.time.Wait(5);
    EXPECT_TRUE(ann.Sees("players/empty"));

    ann.Tap("tabs/3");
    ann.link->Cut();
    ann.Type("Friends/search", "bo");
    ann.Tap("Friends/find");
    ann.WaitFor("players/failed");
}

TEST_F(FriendsJourney, APushLeadsToTheRequestsAndToTheChat) {
    // Whatever happens must arrive while the client is minimised. On return it should already
    // stand at the right place, so nothing is tapped between coming back and the checks.
    const auto whileAway = [&](const std::function<void()>& happens) {
        ann.SetMinimised(true);
        happens();
        world.time.Wait(1);
        ann.SetMinimised(false);
    };
    whileAway([&] { SocialOf(bob).friends.SendFriendRequest(*ann.Game().account.myAccount()); });
    ann.WaitFor("requests/" + Id(bob));
    whileAway([&] { Post(bob, ann, "It's me"); });
    AwaitText(ann, "FriendChat/0/message", "It's me");

    // Leaving the chat leads back to the requests, where Bob's is still unanswered.
    ann.Back();
    ann.Tap("requests/delete");
    ann.WaitForText("Request deleted");
    EXPECT_TRUE(ann.Sees("requests/empty"));
}

TEST_F(FriendsJourney, SharingListsTheNearestFirstAndEachFriendOnce) {
    Player& zed = Join({.handle = "Zed"});
    Player& abby = Join({.handle = "Abby"});
    for (Player* other : {&abby, &bob, &zed}) Befriend(ann, *other);
    abby.Quit();
    Host(bob);
    world.time.Wait(1);

    QStringList sent;
    const auto send = [&](const User& user) { sent << user.handle; };
    Menu(ann).share.Share(send, [&] { sent << "link"; });
    ann.SavePicture("friends/share");
    // Zed is online and free, Bob is in a room and Abby is offline.
    EXPECT_THAT(Order(ann, "Share/username"), ElementsAre("Zed", "Bob", "Abby"));
    ann.Type("Share/search", "b");
    ann.Tap("Share/" + Id(bob));
    ann.Tap("Share/link");
    EXPECT_THAT(sent, ElementsAre("Bob", "link"));
    // Bob leaves the list once he has been sent to. Abby matches "b" and so passes Zed, although
    // he is online.
    EXPECT_THAT(Order(ann, "Share/username"), ElementsAre("Abby", "Zed"));
    EXPECT_FALSE(ann.Sees("Share/link"));
    // The button hides after a tap and must be back within two seconds.
    ann.WaitFor("Share/link", 2);

    ann.Back();
    Menu(ann).share.Share(send);
    world.time.Wait(1);
    // A new share lists everyone again. The order fits a search for "b" still in force: Bob and
    // Abby match, Bob being the nearer, and Zed does not.
    EXPECT_THAT(Order(ann, "Share/username"), ElementsAre("Bob", "Abby", "Zed"));
    // No link action was given this time, so there is no button for it.
    EXPECT_FALSE(ann.Sees("Share/link"));
}

}  // namespace
}  // namespace tavlo
