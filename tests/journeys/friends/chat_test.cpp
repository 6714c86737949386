/*
 * Plays out chats between two friends, mostly on their screens, and checks what each of them then
 * sees. Write and Choose act through the chat's controls, Fill puts a long history straight into
 * the stored document, and Post sends without touching the screen. Messages are addressed by
 * position in the conversation, counted from 0 at the oldest, so a trim shifts the positions while
 * hiding a message does not. The last test needs no client and checks only how the rows are worked
 * out.
 */
#include "core/constants.h"
#include "journeys/friends/friends_journey.h"

namespace tavlo {
namespace {

class ChatJourney : public FriendsJourney {
protected:
    // Befriend ends with a wait of popupSeconds, so its pop-ups have had time to go before a test
    // looks for its own.
    ChatJourney() { Befriend(ann, bob); }

    static QString Bubble(int position) { return QString("messages/%1/").arg(position); }
    // Counts the rows the list holds at present, which can be fewer than the messages of the
    // conversation, as older ones load in pages.
    static int Drawn(Player& player) { return player.Find("FriendChat/messages").Get("count").toInt(); }

    void Write(Player& player, const QString& text) {
        player.Type("FriendChat/input", text);
        player.Tap("FriendChat/send");
    }
    void Choose(Player& player, int position, const QString& option) {
        player.Tap(Bubble(position) + "Options");
        player.Tap("msgOption/" + option);
    }
    // Ann has written "0", "1"... up to an hour ago.
    void Fill(int count) {
        ValueList messages;
        // With a count of 23, message "0" is 23 hours old and "22" one hour old.
        const Instant start = world.time.clock.UtcNow() - std::chrono::hours(count);
        for (int i = 0; i < count; ++i) {
            const ChatMessage message{QString::number(i), Id(ann), start + std::chrono::hours(i),
                                      messageTypes::message};
            messages.push_back(message.Stored());
        }
        // One write of the whole list, so that hundreds of messages need no typing or sending.
        ann.Game().cloud.documents.Merge(ChatDocument(ChatIdOf(Id(ann), Id(bob))), {{"messages", messages}});
        world.time.Wait(1);
    }
};

TEST_F(ChatJourney, MessagesArriveAsTypedAndAreReadByOpeningThem) {
    const QString longText =
        "هل نلعب الليلة؟ الطاولة جاهزة والشاي على النار، ولا ينقصنا إلا لاعب رابع يعرف كيف يخسر بابتسامة";
    OpenChat(ann, bob);
    // The blank text must not become a message: the badge below counts 2 for three writes, and
    // longText takes position 0.
    for (const QString& text : {QString("   "), longText, QString("<b>x</b>")}) Write(ann, text);
    AwaitText(bob, "Chat Notification/content", "<b>x</b>");
    world.time.Wait(popupSeconds);
    EXPECT_EQ(bob.Text("Main/Friends/badge"), "2");
    bob.Tap("Main/Friends");
    AwaitText(bob, "conversations/unread", "2");
    bob.SavePicture("friends/conversations-ar");

    bob.Tap("conversations/" + Id(ann));
    AwaitText(bob, Bubble(0) + "message", longText);
    EXPECT_EQ(bob.Text(Bubble(1) + "message"), "<b>x</b>");
    EXPECT_EQ(bob.Text("messages/date"), "اليوم");
    EXPECT_TRUE(bob.Sees(Bubble(0) + "Unread"));
    bob.SavePicture("friends/chat-ar", QSize(1024, 768));

    bob.Type("FriendChat/input", "أكيد");
    // Bob stops after one text, so the note must appear and then lapse by itself before he sends.
    AwaitText(ann, "last_seen", "Typing...");
    AwaitText(ann, "last_seen", "Online");
    bob.PressKey(Qt::Key_Return);
    AwaitText(ann, Bubble(2) + "message", "أكيد");
    // Ann has this very chat open, so the reply must not also pop up.
    EXPECT_FALSE(ann.Sees("Chat Notification"));
    EXPECT_FALSE(bob.Sees("Unread"));

    bob.Back();
    bob.WaitFor("conversations/message");
    EXPECT_FALSE(bob.Sees("conversations/unread"));
    // Never sent: the list shows the typing note for a while and then the last real message again.
    ann.Type("FriendChat/input", "So");
    AwaitText(bob, "conversations/message", "يكتب...");
    AwaitText(bob, "conversations/message", "أكيد");
}

TEST_F(ChatJourney, AnEditAndADeletionReachBothButHidingOnlyOne) {
    OpenChat(ann, bob);
    OpenChat(bob, ann);
    for (const char* text : {"See you at nien", "Wrong chat"}) Write(ann, text);

    // The edit is left one letter short while Bob's message arrives. The "e" that follows must
    // still land in the editor, which shows that a new row takes away neither its text nor its
    // focus.
    Choose(ann, 0, "Edit Msg");
    ann.Type("messages/Edit Msg/text", "See you at nin");
    Write(bob, "When?");
    AwaitText(ann, Bubble(2) + "message", "When?");
    ann.PressKey(Qt::Key_E, {}, "e");
    ann.SavePicture("friends/chat-editing");
    ann.Tap("messages/submit");
    AwaitText(bob, Bubble(0) + "message", "See you at nine");
    EXPECT_TRUE(ann.Text(Bubble(0) + "time").contains("edited"));

    ann.Tap(Bubble(0) + "Options");
    // A message that has been edited once no longer offers the edit.
    EXPECT_FALSE(ann.Sees("msgOption/Edit Msg"));
    ann.Tap("msgOption/copy Msg");
    EXPECT_EQ(ann.device.clipboard, "See you at nine");

    ann.Tap(Bubble(1) + "Options");
    ann.SavePicture("friends/chat-options");
    ann.Tap("msgOption/Edit Msg");
    ann.Type("messages/Edit Msg/text", "Never saved");
    // Leaving by OptionsBack drops the typed text.
    ann.Tap("OptionsBack");
    EXPECT_EQ(ann.Text(Bubble(1) + "message"), "Wrong chat");

    // Message 1 is Ann's own, so hiding it removes it for both. Message 2 is Bob's and goes only
    // from her view, which leaves her 1 row and him 2.
    Choose(ann, 1, "Hide Msg");
    Choose(ann, 2, "Hide Msg");
    world.time.Wait(popupSeconds);
    EXPECT_EQ(Drawn(ann), 1);
    EXPECT_EQ(Drawn(bob), 2);
    bob.SavePicture("friends/chat-edited-ar");
    bob.Back();
    AwaitText(bob, "conversations/message", "See you at nine");
}

TEST_F(ChatJourney, OlderMessagesComeInPagesAndTheViewKeepsItsPlace) {
    Fill(23);
    OpenChat(bob, ann);
    world.time.Wait(3);
    EXPECT_EQ(Drawn(bob), 10);
    EXPECT_FALSE(bob.Sees("snap"));

    // Of positions 0 to 22 the newest ten are 13 to 22, so 13 is the top row, and reaching it
    // brings in the next ten.
    bob.ScrollTo("FriendChat/messages", Bubble(13) + "Options");
    Await([&] { return Drawn(bob) == 20; });
    world.time.Wait(3);
    const QPointF place = bob.Find(Bubble(13) + "message").Position();
    Post(ann, bob, "New");
    world.time.Wait(1);
    // Bob is reading further up, so the new message must not move what he reads.
    EXPECT_EQ(bob.Find(Bubble(13) + "message").Position(), place);

    // Back at the newest message the view follows again: position 24 comes into sight without
    // another tap on snap.
    bob.Tap("snap");
    world.time.Wait(1);
    EXPECT_TRUE(bob.CanTap(Bubble(23) + "Options"));
    Post(ann, bob, "Newer");
    world.time.Wait(1);
    EXPECT_TRUE(bob.CanTap(Bubble(24) + "Options"));
    EXPECT_FALSE(bob.Sees("snap"));
}

TEST_F(ChatJourney, EditsAndAnOpenEditorSurviveTheTrim) {
    // One message over the limit, and positions 799 and 800 are the last two of 801.
    Fill(doc_size_limit + 1);
    OpenChat(ann, bob);
    OpenChat(bob, ann);
    Choose(ann, 799, "Edit Msg");
    ann.Type("messages/Edit Msg/text", "before");
    ann.Tap("messages/submit");
    Choose(ann, 800, "Edit Msg");
    ann.Type("messages/Edit Msg/text", "across");

    Write(bob, "last");
    // Bob's message makes 802 and sets off the trim. It would have stood at 801 and stands at 640,
    // so the oldest 161 are gone.
    AwaitText(ann, Bubble(640) + "message", "last");
    // The editor was opened on position 800, and its text must reach the same message at its new
    // place, 800 - 161 = 639.
    ann.Tap("messages/submit");
    AwaitText(bob, Bubble(639) + "message", "across");
    EXPECT_EQ(bob.Text(Bubble(638) + "message"), "before");
    EXPECT_EQ(Drawn(bob), 10);
}

// Bob invites Ann from a table that he then leaves, and which goes once it has stood empty, once without its name, and
// from the table that he hosts next.
TEST_F(ChatJourney, AnInvitationLeadsToTheTableAndDamagedOnesNowhere) {
    const QString gone = Host(bob);
    // The content is the bare room id, so the row shows the id as the name and cannot be entered.
    Post(bob, ann, gone, messageTypes::invite);
    Post(bob, ann, Invitation::Content(gone, "Gone"), messageTypes::invite);
    bob.Game().rooms.joiner.LeaveRoom({});
    bob.Restart();
    Post(bob, ann, SharedRecording::Content("The $ final", "nothing", Id(bob)), messageTypes::recording);
    world.time.Skip(std::chrono::minutes(11));
    const QString roomId = Host(bob);
    // The name holds the character that separates the parts of an invitation, and must still be
    // shown whole.
    Post(bob, ann, Invitation::Content(roomId, "Tea | cards"), messageTypes::invite);
    world.time.Wait(1);
    ann.Tap("Chat Notification");
    AwaitText(ann, Bubble(3) + "name", "Match invitation to room: Tea | cards");
    ann.SavePicture("friends/chat-invitations");
    EXPECT_EQ(ann.Text(Bubble(0) + "name"), "Match invitation to room: " + gone);
    EXPECT_FALSE(ann.CanTap(Bubble(0) + "enter"));

    ann.Tap(Bubble(1) + "enter");
    ann.WaitForText("Join room failed");
    ann.Tap(Bubble(2) + "play");
    ann.WaitForText("Failed to fetch history");
    // Copying an invitation gives the room's link, not the text of the row.
    Choose(ann, 3, "copy Msg");
    EXPECT_EQ(ann.device.clipboard, SocialOf(bob).links.RoomLink(roomId));

    ann.Tap(Bubble(3) + "enter");
    ann.WaitForScene("Game");
    EXPECT_EQ(ann.Game().rooms.state.room->id, roomId);
}

TEST(MessageRowsTest, EachDayIsNamedOnceAndTheMarkerCountsOnlyWhatShows) {
    const QDate wednesday(2025, 6, 11);
    Conversation conversation;
    for (const int daysAgo : {4, 3, 0, 0, 0}) {
        const Instant sentAt = ToInstant(QDateTime(wednesday.addDays(-daysAgo), QTime(15, 5)));
        conversation.messages.push_back({"", "bob", sentAt, "message", int(conversation.messages.size())});
    }
    // Counting 3 unread back from the newest takes 4 and 3, passes over the deleted 2 and ends at
    // 1, so the mark falls on Sunday's row.
    conversation.messages[2].deleted = true;

    QStringList lines;
    for (const MessageRow& row : ListMessages(conversation, 0, {"ann", wednesday, QLocale("en_GB"), 3}))
        lines.prepend(row.day.english + (row.firstUnread ? "!" : "|") + row.time.english);
    EXPECT_THAT(lines, testing::ElementsAre("07/06/2025|3:05 PM", "Sunday!3:05 PM", "Today|3:05 PM", "|3:05 PM"));
}

}  // namespace
}  // namespace tavlo
