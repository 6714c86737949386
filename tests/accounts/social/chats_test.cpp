/*
 * Checks conversations from both ends: the messages in the shared document, the summary that each
 * player's account keeps, the pushes and the typing mark. OpenBoth starts both sides listening; a
 * test then sends, edits or hides as one player and reads with Shown and Summary what each of them
 * has. Two plain tests cover chat IDs and the packed text of invitations and recordings.
 */
#include "accounts/social/social_test.h"
#include "core/constants.h"

namespace tavlo {
namespace {

TEST(ChatIdTest, BothPlayersDeriveTheSameId) {
    // The greater ID goes first, capitals aside: c before b, a longer ID before its own beginning,
    // letters before digits. Where the two differ in case alone, the one with the first capital
    // leads, as in Ab_aB.
    for (const QString id : {"B2_a1", "ABC_abc", "abcd_abc", "a0_9z", "Ab_aB", "aC_Ab"}) {
        const QStringList players = id.split('_');
        EXPECT_EQ(ChatIdOf(players[0], players[1]), id);
        EXPECT_EQ(ChatIdOf(players[1], players[0]), id);
    }
}

TEST(MessageContentTest, ANameMayHoldTheSeparators) {
    // Names that hold or end with a separator, are empty, or look like a placeholder. An
    // invitation's name lies between the first bar and the last, so a|b$c| comes back whole from
    // Room012345|a|b$c||5.
    for (const QString name : {"Evening table", "a|b$c|", "$", "", "%1"}) {
        const QString invitation = Invitation::Content("Room012345", name);
        EXPECT_EQ(invitation, "Room012345|" + name + "|5");
        EXPECT_EQ(Invitation::Read(invitation).roomId, "Room012345");
        EXPECT_EQ(DisplayText(invitation, "invite").english, "Match invitation to room: " + name);

        const QString recording = SharedRecording::Content(name, "History", "Sender");
        EXPECT_EQ(SharedRecording::Read(recording).historyId, "History");
        EXPECT_EQ(DisplayText(recording, "recording").english, "Match recording \"" + name + '"');
    }
    EXPECT_FALSE(Invitation::Read("whole").roomId);
    EXPECT_EQ(Invitation::Read("whole").roomName, "whole");
    EXPECT_EQ(Invitation::Read("id|name").roomName, "name");
    EXPECT_FALSE(SharedRecording::Read("name$id").historyId);
    EXPECT_EQ(SharedRecording::Read("name$id").name, "name");
}

class ChatsTest : public SocialTest {
protected:
    void OpenBoth() {
        ann->social.chats.ListenToChat(bob.id());
        bob->social.chats.ListenToChat(ann.id());
        Settle();
    }
    Member& Other(Member& member) { return &member == &ann ? bob : ann; }
    const std::vector<ChatMessage>& Messages(Member& reader) {
        return reader->social.chats.With(Other(reader).id())->messages;
    }
    QStringList Shown(Member& reader) {
        QStringList texts;
        for (const ChatMessage& message : Messages(reader)) {
            if (message.VisibleTo(reader.id())) texts << message.ShownText();
        }
        return texts;
    }
    // A missing summary reads here as an empty one; where the difference matters, tests look at
    // chatInfo or SummaryWith.
    ChatSummary Summary(Member& owner) { return SummaryWith(*owner.me(), Other(owner).id()).value_or(ChatSummary()); }
    // Takes the message by value, because callers pass an element of a list that changes while the
    // request runs.
    ErrorCode Edit(Member& editor, ChatMessage message, const QString& text) {
        return Do([&](Done done) { editor->social.sender.EditMessage(Other(editor).id(), message, text, done); });
    }
    ErrorCode Hide(Member& hider, ChatMessage message) {
        return Do([&](Done done) { hider->social.sender.HideMessage(Other(hider).id(), message, done); });
    }
    // Bob has said "0", "1" and so on.
    void FillChat(int count) {
        ValueList messages;
        for (int i = 0; i < count; ++i) {
            messages.push_back(ChatMessage{QString::number(i), bob.id(), clock.UtcNow(), "message"}.Stored());
        }
        const DocumentPath chat = ChatDocument(ChatIdOf(ann.id(), bob.id()));
        // Written straight into the document, past the sender, so a chat can start out longer than
        // the limit.
        ASSERT_EQ(Do([&](Done done) { bob.run->cloud.documents.Merge(chat, {{"messages", messages}}, done); }), ok);
    }
    static ValueMap FullInbox() {
        return {{"chatInfo", ValueList(chats_limit, ValueMap{{"otherID", "stranger"}, {"unreadCount", 0}})}};
    }
};

TEST_F(ChatsTest, OpeningTwiceFollowsOnceAndLosesNoFirstMessage) {
    std::vector<bool> redraws;
    const auto note = [&](const QString&, bool manual) { redraws.push_back(manual); };
    QObject::connect(&ann->social.chats, &Chats::ChatChanged, note);

    // Bob's message is stored after Ann has found the conversation missing, and before she creates it.
    ann.link->SetDelay(Seconds(0.1));
    ann->social.chats.ListenToChat(bob.id());
    ann->social.chats.ListenToChat(bob.id());
    clock.Advance(Seconds(0.15));
    Say(bob, ann, "first");
    EXPECT_THAT(Shown(ann), ElementsAre("first"));
    Say(bob, ann, "second");
    ann->social.chats.ListenToChat(bob.id());
    // Opening brings the first redraw, the second message one that is not manual, and opening
    // again the third. The doubled call at the start adds none.
    EXPECT_THAT(redraws, ElementsAre(true, false, true));
}

TEST_F(ChatsTest, MessagesReachBothWithTheirSummariesAndOnePushEach) {
    OpenBoth();
    const PushLog pushes(bob);
    // The writer's language decides: the push and both summaries carry the invitation in Arabic,
    // though Bob has set no language.
    ann.prefs.SetInt("language", 1);
    Post(ann, bob, "مرحبا");
    Post(ann, bob, "<b>x</b>");
    // An invitation is written from the table.
    const QString invitation = Host(ann) + "|Den|5";
    ann->social.sender.SendChatMessageTransaction(bob.id(), invitation, "invite", true);
    Settle();

    EXPECT_THAT(Shown(bob), ElementsAre("مرحبا", "<b>x</b>", invitation));
    EXPECT_THAT(pushes.lines,
                ElementsAre("message Ann: مرحبا", "message Ann: <b>x</b>", "message Ann: دعوة مباراة للغرفة: Den"));
    EXPECT_EQ(Summary(bob).lastMessage, "دعوة مباراة للغرفة: Den");
    EXPECT_EQ(Summary(bob).unreadCount, 3);
    EXPECT_EQ(Summary(bob).avatar, 3);
    EXPECT_EQ(Summary(ann).lastMessage, Summary(bob).lastMessage);
    EXPECT_EQ(Summary(ann).unreadCount, 0);

    const auto read = [&](auto answer) { bob->social.chats.GetInfoFromChat(ChatIdOf(ann.id(), bob.id()), answer); };
    EXPECT_EQ(backend.Await<Conversation>(read).result.messages.size(), 3u);
    EXPECT_EQ(Do([&](Done done) { ann->social.sender.RemoveMessage(Messages(ann)[1], bob.id(), done); }), ok);
    EXPECT_THAT(Shown(bob), ElementsAre("مرحبا", invitation));
}

TEST_F(ChatsTest, ARefusedMessageLeavesNoSummary) {
    const PushLog pushes(bob);
    // Refused for its length; the next has an ID that cannot name a player. The summary must fail
    // together with the message, or the inbox would list a conversation without it.
    EXPECT_EQ(Say(ann, bob, QString(9'000, 'x')), ErrorCode::Denied);
    const auto stray = [&](Done done) { ann->social.sender.SendChatMessageTransaction("../x", "", "", true, done); };
    EXPECT_EQ(Do(stray), ErrorCode::BadRequest);
    EXPECT_THAT(ann.me()->chatInfo, IsEmpty());
    EXPECT_THAT(pushes.lines, IsEmpty());
}

TEST_F(ChatsTest, WritingToManyAtOnceLosesNoSummary) {
    std::vector<Member*> others;
    for (int i = 0; i < 12; ++i) others.push_back(&Named("Friend" + QString::number(i)));
    // Sent with no wait between them, so the changes to Ann's one list of summaries overlap; a
    // lost one would leave fewer than 13.
    for (Member* other : others) Post(ann, *other, "come");
    Post(bob, ann, "meanwhile");
    Settle();

    EXPECT_EQ(ann.me()->chatInfo.size(), others.size() + 1);
    EXPECT_EQ(Summary(ann).unreadCount, 1);
    for (Member* other : others) EXPECT_TRUE(SummaryWith(*other->me(), ann.id()));
}

TEST_F(ChatsTest, ReadingOneConversationKeepsWhatAnotherFriendJustWrote) {
    Member& cat = Named("Cat");
    Say(bob, ann, "one");
    ann.link->SetDelay(Seconds(0.1));
    // The slow link keeps the reset under way while Cat writes. Writing back the whole list as
    // first read would drop Cat's summary.
    ann->social.inbox.ResetUnreadCount(bob.id());
    clock.Advance(Seconds(0.15));
    Say(cat, ann, "two");

    EXPECT_EQ(Summary(ann).unreadCount, 0);
    EXPECT_EQ(SummaryWith(*ann.me(), cat.id()).value().unreadCount, 1);
}

TEST_F(ChatsTest, AFullInboxStillTakesTheMessage) {
    // The message arrives all the same, and a banner tells the sender whose inbox is full. Bob's
    // full inbox does not keep Ann from getting her summary when he writes.
    ASSERT_EQ(Write(bob, FullInbox()), ok);
    OpenBoth();
    EXPECT_EQ(Say(ann, bob, "in"), ok);
    EXPECT_THAT(ann.bannersShown, ElementsAre("Friend's inbox has reached its max limit"));
    EXPECT_THAT(ann.me()->chatInfo, IsEmpty());

    EXPECT_EQ(Say(bob, ann, "out"), ok);
    EXPECT_THAT(bob.bannersShown, ElementsAre("Your inbox has reached max capacity"));
    EXPECT_EQ(Summary(ann).lastMessage, "out");
    EXPECT_THAT(Shown(bob), ElementsAre("in", "out"));
}

TEST_F(ChatsTest, EditsAndDeletionsMoveTheLastMessage) {
    OpenBoth();
    Say(ann, bob, "one");
    Say(ann, bob, "two");
    EXPECT_EQ(Edit(bob, Messages(bob)[1], "forged"), ErrorCode::Denied);

    ASSERT_EQ(Edit(ann, Messages(ann)[0], "uno"), ok);
    EXPECT_FALSE(Messages(ann)[0].EditableBy(ann.id()));
    EXPECT_TRUE(Messages(ann)[1].EditableBy(ann.id()));
    // The older message was edited, so the last one stays; the unread count is two messages plus
    // the edit.
    EXPECT_EQ(Summary(bob).lastMessage, "two");
    EXPECT_EQ(Summary(bob).unreadCount, 3);

    // A hide by the reader takes the message from that reader alone, yet Ann's summary moves on
    // too. A hide by the author, below, takes it from both.
    ASSERT_EQ(Hide(bob, Messages(bob)[1]), ok);
    EXPECT_THAT(Shown(ann), ElementsAre("uno", "two"));
    EXPECT_THAT(Shown(bob), ElementsAre("uno"));
    EXPECT_EQ(Summary(ann).lastMessage, "uno");

    ASSERT_EQ(Hide(ann, Messages(ann)[0]), ok);
    EXPECT_THAT(Shown(ann), ElementsAre("two"));
    EXPECT_THAT(Shown(bob), IsEmpty());
    EXPECT_EQ(Summary(bob).lastMessage, "");
    EXPECT_THAT(ann.bannersShown, ElementsAre("edit updated successfully", "delete updated successfully"));
}

TEST_F(ChatsTest, EditsStayWithTheirMessagesThroughATrim) {
    FillChat(doc_size_limit);
    OpenBoth();
    ASSERT_EQ(Edit(bob, Messages(bob)[1], "trimmed away"), ok);
    ASSERT_EQ(Edit(bob, Messages(bob)[161], "edited"), ok);
    ASSERT_EQ(Hide(bob, Messages(bob)[162]), ok);
    // Copied before the trim and edited after it, when its place has gone from 163 to 2, so the
    // edit has to find the message itself and not its old place.
    const ChatMessage drawnBefore = Messages(bob)[163];
    Say(ann, bob, "801st");
    ASSERT_EQ(Messages(bob).size(), 801u);

    // The 801 stored messages are over the limit of 800, so the oldest 161 go and this one is
    // added: 640 + 1 = 641. Number 161 is now first, and 162 is hidden by its author, so 163 is
    // shown next.
    Say(ann, bob, "802nd");
    ASSERT_EQ(Messages(bob).size(), 641u);
    ASSERT_EQ(Edit(bob, drawnBefore, "edited later"), ok);
    EXPECT_THAT(Shown(ann).first(3), ElementsAre("edited", "edited later", "164"));
    EXPECT_EQ(Shown(ann).last(), "802nd");
}

TEST_F(ChatsTest, TwoPlayersWhoTrimAtOnceLoseNothing) {
    FillChat(doc_size_limit + 1);
    OpenBoth();
    Post(ann, bob, "Ann's");
    Post(bob, ann, "Bob's");
    Settle();
    // Both writers find 801 messages, which calls for a trim. Cutting to 640 once and adding two
    // gives 642; the last three show that neither message was lost to the other's trim.
    EXPECT_LT(Messages(ann).size(), 643u);
    EXPECT_THAT(Shown(ann).last(3), ElementsAre("800", "Ann's", "Bob's"));
}

TEST_F(ChatsTest, TypingEndsWithAMessageOrWithTime) {
    OpenBoth();
    const Chats& bobs = bob->social.chats;
    int ended = 0;
    QObject::connect(&bobs, &Chats::TypingEnded, [&] { ++ended; });
    EXPECT_FALSE(bobs.IsTyping(ann.id()));

    ann->social.chats.SetTyping(bob.id());
    clock.Advance(Seconds(4.9));
    EXPECT_TRUE(bobs.IsTyping(ann.id()));
    // With true the question is about the asker's own typing to the other player, so Bob's answer
    // is no and Ann's is yes.
    EXPECT_FALSE(bobs.IsTyping(ann.id(), true));
    EXPECT_TRUE(ann->social.chats.IsTyping(bob.id(), true));
    // Completes the five seconds after which typing ends without a message.
    clock.Advance(Seconds(0.1));
    EXPECT_FALSE(bobs.IsTyping(ann.id()));
    EXPECT_EQ(ended, 1);

    ann->social.chats.SetTyping(bob.id());
    Settle();
    Say(ann, bob, "done");
    EXPECT_FALSE(bobs.IsTyping(ann.id()));
}

}  // namespace
}  // namespace tavlo
