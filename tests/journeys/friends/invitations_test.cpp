/*
 * Checks the ways a friend is brought to a table: the share panel, the room's link as a QR code,
 * and the seat menu. Ann hosts, sends from her table, and the tests then look at what reached the
 * others, either on their screens or in the stored conversation. ReadQr decodes a saved picture
 * with a separate program, so the code is proved by something other than the client that drew it.
 * The last test shares a watched match instead, where inviting is not on offer.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "journeys/friends/friends_journey.h"
#include "screens/table/ui_controller.h"

namespace tavlo {
namespace {

// What an independent reader makes of the QR codes in a picture.
QString ReadQr(const QImage& picture) {
    const QString reader = QStandardPaths::findExecutable("zbarimg");
    // Throws instead of skipping, so a machine without the reader cannot pass the test unnoticed.
    if (reader.isEmpty()) throw std::runtime_error("zbarimg, of zbar-tools, is missing");
    const QTemporaryDir folder;
    const QString file = folder.filePath("qr.png");
    picture.save(file);
    QProcess process;
    // With --raw only the content is printed, without the kind of code in front, so it can be
    // compared with the link directly.
    process.start(reader, {"--quiet", "--raw", file});
    process.waitForFinished();
    // The reader ends its output with a line break. If it finds no code the result is empty, and
    // the caller's comparison fails.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST_F(FriendsJourney, AnInvitationAndTheTablesQrCodeLeadToTheTable) {
    Player& cy = Join({.handle = "Cy"});
    for (Player* other : {&bob, &cy}) Befriend(ann, *other);
    const QString roomId = Host(ann);

    ann.Tap("HUD/share");
    ann.WaitFor("Share/" + Id(cy));
    ann.SavePicture("friends/invite");
    ann.Tap("Share/" + Id(bob));
    ann.WaitForText("Invitation sent");
    EXPECT_TRUE(ann.Sees("Share/" + Id(bob) + "/sent"));
    ann.Tap("Share/link");
    EXPECT_EQ(ann.device.clipboard, SocialOf(ann).links.RoomLink(roomId));

    bob.Tap("Chat Notification");
    AwaitText(bob, "messages/0/name", "دعوة مباراة للغرفة: " + ann.Game().rooms.state.room->name);
    bob.Tap("messages/0/enter");
    bob.WaitForScene("Game");
    EXPECT_EQ(bob.Game().rooms.state.room->id, roomId);

    ann.Tap("Share/qr");
    ann.WaitFor("QR Panel/Map");
    world.time.Wait(5);  // Until the banners have gone from over it.
    const QString read = ReadQr(ann.SavePicture("friends/qr", QSize(1920, 1080)));
    EXPECT_EQ(read, SocialOf(ann).links.RoomLink(roomId));
    // Dee is nobody's friend and starts from the link read out of the picture, so the link alone
    // must be enough to reach the table.
    Player& dee = world.Join({.handle = "Dee", .launchLink = read});
    dee.WaitForScene("Game");
    EXPECT_EQ(dee.Game().rooms.state.room->id, roomId);
}

// The seat menu may seat a friend who is not in the room: that friend is invited to the seat, quietly and once for each
// table. The chat takes the friend in without a seat, whatever the invitation offers.
TEST_F(FriendsJourney, AFriendSeatedFromTheSeatMenuIsInvitedToThatSeatOnce) {
    Befriend(ann, bob);
    const QString roomId = Host(ann);
    const QString roomName = ann.Game().rooms.state.room->name;
    SeatSuggestions& seats = ann.Game().scenes.Active<UIController>()->suggestions;
    // Reads the stored conversation through Bob's own client, so that invitations can be counted
    // without opening the chat, which would change what he sees.
    const auto received = [&] {
        Chats& chats = SocialOf(bob).chats;
        const auto read = [&](Callback<Conversation> answer) {
            chats.GetInfoFromChat(chats.GetChatId(Id(ann)), answer);
        };
        return world.backend.Await<Conversation>(read).result.messages;
    };

    seats.SelectPlayer(Id(bob), 2);
    bob.WaitFor("Chat Notification");
    EXPECT_FALSE(ann.Text().contains("Invitation sent"));
    ASSERT_EQ(received().size(), 1u);
    // The seat comes last in the content, after the room's id and name.
    EXPECT_EQ(received().front().content, roomId + '|' + roomName + "|2");
    EXPECT_EQ(received().front().type, messageTypes::invite);
    // Outlasts the first pop-up; otherwise the check below could not tell it from a second one.
    world.time.Wait(popupSeconds + 1);

    // Another seat at the same table: the friend has been invited already, so nothing more is
    // sent.
    seats.SelectPlayer(Id(bob), 1);
    world.time.Wait(1);
    EXPECT_FALSE(bob.Sees("Chat Notification"));
    EXPECT_EQ(received().size(), 1u);

    OpenChat(bob, ann);
    bob.SavePicture("friends/seat-invitation-arabic");
    bob.Tap("messages/0/enter");
    bob.WaitForScene("Game");
    EXPECT_EQ(bob.Game().rooms.state.room->id, roomId);
}

TEST_F(FriendsJourney, FriendsAreListedFreeFirstAndAllCanBeInvitedAtOnce) {
    Player& cy = Join({.handle = "Cy"});
    Player& dee = Join({.handle = "Dee <b>"});
    for (Player* other : {&bob, &cy, &dee}) Befriend(ann, *other);
    Host(bob);
    cy.Quit();
    Host(ann);

    ann.Tap("HUD/share");
    ann.WaitFor("Share/" + Id(bob));
    using testing::ElementsAre;
    // Dee is free, Cy offline and Bob in another room. Here a friend in a room comes after one who
    // is offline, unlike the order when sharing from the menu.
    EXPECT_THAT(Order(ann, "Share/username"), ElementsAre("Dee <b>", "Cy", "Bob"));
    ann.Type("Share/search", "B");
    world.time.Wait(0.1);
    // "Dee <b>" and "Bob" contain the letter and keep their order, while Cy drops to the end.
    EXPECT_THAT(Order(ann, "Share/username"), ElementsAre("Dee <b>", "Bob", "Cy"));
    SocialOf(dee).friends.RemoveFriend(Id(ann));
    // Dee ended the friendship on her side, and her row must go while Ann's panel stays open.
    Await([&] { return !ann.Sees("Share/" + Id(dee)); });
    ann.Tap("Share/all");
    ann.WaitForText("Invitations sent");
    EXPECT_FALSE(ann.Sees("Share/all"));
    // Cy does not match the search, yet his row goes too: the button invites everyone left, not
    // just the matches.
    ann.WaitFor("Share/empty");
    Await([&] { return SummaryWith(*bob.Game().account.myAccount(), Id(ann)).has_value(); });

    ann.Tap("Share/Back");
    ann.Tap("HUD/share");
    // Opening the panel again at the same table must not offer those who have been invited.
    ann.WaitFor("Share/empty");
    EXPECT_FALSE(ann.Sees("Share/all"));
}

TEST_F(FriendsJourney, AWatchedMatchIsSentToFriendsAndNobodyIsInvitedToIt) {
    Befriend(ann, bob);
    Host(ann);
    // Kept apart from the state, so that the name compared at the end is that of the room whose
    // match was watched.
    const RoomPtr room = ann.Game().rooms.state.room;
    ann.Game().rooms.history.Watch(room, Seat(0), false);
    // The panel differs while watching, so it is opened only once the state says so and its button
    // is there.
    Await([&] { return ann.Game().rooms.state.isWatching && ann.Sees("HUD/share"); });

    ann.Tap("HUD/share");
    ann.WaitFor("Share/" + Id(bob));
    for (const char* control : {"Share/all", "Share/link", "Share/qr"}) EXPECT_FALSE(ann.Sees(control)) << control;
    ann.Tap("Share/" + Id(bob));
    Await([&] { return SummaryWith(*bob.Game().account.myAccount(), Id(ann)).has_value(); });
    // What arrives is a recording that names the room, not an invitation to it.
    EXPECT_EQ(SummaryWith(*bob.Game().account.myAccount(), Id(ann))->lastMessage,
              "Match recording \"" + room->name + '"');
}

}  // namespace
}  // namespace tavlo
