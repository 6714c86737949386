/*
 * Hands Bob links and invitations to a table that Ann hosts, and checks where he ends up, which
 * banners he sees and whether a join is still pending. Links come in as the device's LinkOpened
 * signal or through FollowRoomId, invitations through AcceptInvitation. A link is held until
 * AttachPresenceCheck has been called for Bob and has settled, so most tests call it first and two
 * leave it out to look at the wait itself.
 */
#include "accounts/social/social_test.h"

namespace tavlo {
namespace {

const QString joining = "Joining room from link...";
const QString joinFailed = "Join room failed\n(maybe the room was deleted)";

// Ann hosts a table, and Bob is handed links.
class LinksTest : public SocialTest {
protected:
    LinksTest() {
        // Just a failure clears the flag. A join that succeeds leaves it as it was, which is why
        // the tests ask IsAt about success.
        QObject::connect(&links, &Links::JoinStarted, [this] { blocked = true; });
        QObject::connect(&links, &Links::JoinFailed, [this] { blocked = false; });
    }

    void Open(const QString& link) {
        emit bob.device.LinkOpened(link);
        Settle();
    }

    // Initialised before the constructor's body runs, so Ann's table already stands when the
    // signals are connected.
    const QString roomId = Host(ann);
    Links& links = bob->social.links;
    RoomController& rooms = bob.run->rooms;
    bool blocked = false;
};

TEST_F(LinksTest, ASharedLinkLeadsToTheTableOnceTheAccountIsReady) {
    ann->social.links.ShareRoomLink(roomId, "Den");
    EXPECT_EQ(ann.device.clipboard, "https://tavlo.example/r" + roomId);
    // Bob's presence check is not attached yet, so the link is accepted but has to wait: the join
    // has started and there is no room.
    Open(ann.device.clipboard);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(rooms.state.room);

    // Takes up the waiting link without its being opened again.
    rooms.presence.AttachPresenceCheck();
    Settle();
    ASSERT_TRUE(rooms.state.IsAt(roomId));
    // A link brings Bob in without a seat to play.
    EXPECT_FALSE(rooms.seats.PlayedSeat().IsValid());
    EXPECT_THAT(bob.bannersShown, ElementsAre(joining));
}

TEST_F(LinksTest, TheShareSheetSaysWhatTheLinkIs) {
    links.ShareRoomLink("Room012345", "Den");
    links.ShareRoomLink("Room012345", "");
    // Not a usable room id, so nothing is shared: four calls leave three entries.
    links.ShareRoomLink("x/../y", "");
    // Set between the calls, as the language is looked up when a link is shared.
    bob.prefs.SetInt("language", 1);
    links.ShareRecordingLink("History", "Den");

    QStringList shared;
    for (const auto& [text, title] : bob.device.shared) shared << title + '/' + text;
    EXPECT_THAT(shared, ElementsAre("Match Invitation/Join my room \"Den\" at: https://tavlo.example/rRoom012345",
                                    "/https://tavlo.example/rRoom012345",
                                    "تسجيل مباراة/شاهد تسجيل مباراة هذه من: https://tavlo.example/hHistory"));
}

TEST_F(LinksTest, OnlyALinkWithARoomsIdIsFollowed) {
    rooms.presence.AttachPresenceCheck();
    const QString base = "https://tavlo.example/r";
    // In the `room` query one character stands ahead of the id, as the accepted link at the end
    // shows, so the bare id is refused there. The others have path characters in the id, one
    // character too many, no id, no address in front, or a host that can't be one.
    for (const QString& link : {base + "?room=x../../abcd", base + "?room=" + roomId, base + roomId + 'x', base,
                                'r' + roomId, "https://not a host/r" + roomId}) {
        Open(link);
        // The exchange empties the list, so each pass sees its own banner alone.
        EXPECT_THAT(std::exchange(bob.bannersShown, {}), ElementsAre("Invalid link")) << qPrintable(link);
        EXPECT_FALSE(blocked);
    }
    Open(base + "?room=x" + roomId);
    EXPECT_TRUE(rooms.state.IsAt(roomId));
}

TEST_F(LinksTest, WaitingForTheAccountEndsAfterTenSeconds) {
    links.FollowRoomId(roomId);
    // The steps add up to 10.1 seconds, so the two checks lie on either side of the limit.
    clock.Advance(Seconds(9.9));
    EXPECT_TRUE(blocked);
    clock.Advance(Seconds(0.2));
    EXPECT_FALSE(blocked);
    EXPECT_THAT(bob.bannersShown, ElementsAre(joining, "Please check your internet connection and try again"));
}

TEST_F(LinksTest, AnInvitationToNoRoomFails) {
    rooms.presence.AttachPresenceCheck();
    // A well-formed id without a room, an id with a path behind it, and no id at all end alike.
    // Unlike a link, an invitation shows no joining banner first.
    for (const QString& id : {QString("Room012345"), roomId + "/u", QString()}) {
        links.AcceptInvitation(id);
        Settle();
        EXPECT_THAT(std::exchange(bob.bannersShown, {}), ElementsAre(joinFailed));
        EXPECT_FALSE(blocked);
    }
    links.AcceptInvitation(roomId);
    Settle();
    EXPECT_TRUE(rooms.state.IsAt(roomId));
}

// The chat screen's invitation from somebody at the table lets him in, where the table's link does not.
TEST_F(LinksTest, AnInvitationOpensATableThatNobodyMayWatch) {
    const QString den = Host(ann, false);
    rooms.presence.AttachPresenceCheck();
    links.FollowRoomId(den);
    Settle();
    EXPECT_THAT(std::exchange(bob.bannersShown, {}), ElementsAre(joining, joinFailed));

    // The message has to be sent before Bob accepts: the same id was refused a moment ago, and
    // Ann's invitation is what changes the answer.
    const QString invitation = Invitation::Content(den, "Den", Seat::None());
    ASSERT_EQ(Do([&](Done done) {
                  ann->social.sender.SendChatMessageTransaction(bob.id(), invitation, messageTypes::invite, true,
                                                                std::move(done));
              }),
              ErrorCode::None);
    links.AcceptInvitation(den);
    Settle();
    EXPECT_TRUE(rooms.state.IsAt(den));
}

TEST_F(LinksTest, ALinkAtATableLeavesItOnlyForARoomThatExists) {
    const QString own = Host(bob);
    // Cat sits at Bob's table so that somebody is left there to see that he has gone.
    Member& cat = Named("Cat");
    cat.run->rooms.presence.AttachPresenceCheck();
    cat->social.links.AcceptInvitation(own);
    Open(links.RoomLink("Room012345"));
    EXPECT_THAT(bob.bannersShown, ElementsAre(joining, joinFailed));
    EXPECT_TRUE(rooms.state.IsAt(own));

    int reloads = 0;
    // Adds 1 for a signal with `reload` true and 0 otherwise, so moving from one table to the next
    // must ask for exactly one reload.
    QObject::connect(&rooms.state, &TableState::TableWanted, [&](bool reload) { reloads += reload; });
    Open(links.RoomLink(roomId));
    EXPECT_TRUE(rooms.state.IsAt(roomId));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(cat.run->rooms.state.room->FindUser(bob.id()));
}

}  // namespace
}  // namespace tavlo
