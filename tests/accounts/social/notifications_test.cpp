/*
 * Checks what Bob hears, sees and is led to when requests, messages and pushes reach him in the
 * menu or during a pause. The fixture turns the signals of Notifications into plain records: a
 * count of sounds, a list of popups, the latest notice and the pages opened. A test brings about
 * real events through Ann and Cat, or feeds hand-made pushes to Bob's connection while he is
 * paused, and then compares the records. FakeMenu stands for the menu, whose top panel and busy
 * state decide whether something pops up or opens.
 */
#include "accounts/social/social_test.h"

namespace tavlo {
namespace {

// What Bob, who is in the menu, gets to hear and see.
class NotificationsTest : public SocialTest {
protected:
    NotificationsTest() {
        QObject::connect(&notifications, &Notifications::Arrived, [this] { ++sounds; });
        QObject::connect(&notifications, &Notifications::PopupDue, [this](const ChatNotice& notice) {
            popups << notice.username + ": " + notice.content.english;
            // Kept so that a test can open the notice later, as a tap on the popup would.
            last = notice;
        });
        QObject::connect(&notifications, &Notifications::RequestsWanted, [this] { opened << "requests"; });
        QObject::connect(&notifications, &Notifications::ChatWanted,
                         [this](const UserPtr& user) { opened << user->handle; });
    }

    // What arrives between the two calls waits for the resume, and Settle lets the waiting pushes
    // be handled before the checks.
    void WhileAway(const std::function<void()>& events) {
        bob->session.OnApplicationPause(true);
        events();
        bob->session.OnApplicationPause(false);
        Settle();
    }
    void PushWhileAway(const QString& type, const QString& content) {
        // Built by hand, so a test can send types and contents that an ordinary request or message
        // would not produce.
        const wire::Push push{{{"type", type}, {"content", content}}};
        WhileAway([&] { emit bob.run->cloud.connection.Heard(push); });
    }

    // Optional, so that a test can take the menu away altogether with reset.
    std::optional<FakeMenu> menu{bob};
    Notifications& notifications = bob->social.notifications;
    int sounds = 0;
    QStringList popups;
    ChatNotice last;
    QStringList opened;
};

TEST_F(NotificationsTest, EachRequestAndMessagePopsUpOnceAndLeadsToItsPage) {
    Ask(ann, bob);
    // An unrelated change brings a new snapshot in which Ann's request still stands. It must not
    // pop up a second time.
    Write(bob, {{"bio", "Another snapshot"}});
    notifications.Open(last);
    Say(ann, bob, "hello");
    notifications.Open(last);
    Say(bob, ann, "my own");
    EXPECT_THAT(popups, ElementsAre("Ann: Friend request from Ann", "Ann: hello"));
    EXPECT_THAT(opened, ElementsAre("requests", "Ann")) << "The pushes, which came too, open nothing";

    // Neither a busy menu nor a missing one opens the page, so the count stays at the two from
    // before.
    menu->busy = true;
    notifications.Open(last);
    menu.reset();
    notifications.Open(last);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(NotificationsTest, TheConversationOnScreenOnlySoundsAndStaysRead) {
    // The conversation counts as on screen when Bob listens to it and the chat panel is on top;
    // both are set here.
    bob->social.chats.ListenToChat(ann.id());
    menu->top = "FriendChat";
    Say(ann, bob, "seen");
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(SummaryWith(*bob.me(), ann.id()).value().unreadCount, 0);

    Say(Named("Cat"), bob, "elsewhere");
    // Bob still listens to Ann's chat, but another panel is on top. Her message now pops up and
    // counts as unread, which gives 1, since \"seen\" stayed read.
    menu->top = "Friends";
    Say(ann, bob, "unseen");
    EXPECT_THAT(popups, ElementsAre("Cat: elsewhere", "Ann: unseen"));
    EXPECT_EQ(SummaryWith(*bob.me(), ann.id()).value().unreadCount, 1);
}

TEST_F(NotificationsTest, TheSplashSavesOnlyTheLatest) {
    notifications.HoldBack(true);
    Ask(ann, bob);
    Say(ann, bob, "hello");
    EXPECT_EQ(sounds, 0);
    // The message has replaced the request, and the first call uses it up, so the second shows
    // nothing.
    notifications.ShowSavedNotif();
    notifications.ShowSavedNotif();
    EXPECT_THAT(popups, ElementsAre("Ann: hello"));
}

TEST_F(NotificationsTest, APushThatWaitedOpensItsPageOnResume) {
    WhileAway([&] { Ask(ann, bob); });
    WhileAway([&] { Say(ann, bob, "hello"); });
    // An unknown id, an id with a path in front and an unknown type open nothing, nor does the
    // valid request that comes while the menu is busy.
    PushWhileAway("message", "nobody");
    PushWhileAway("message", "../" + ann.id());
    PushWhileAway("unheard of", ann.id());
    menu->busy = true;
    PushWhileAway("request", ann.id());
    EXPECT_THAT(opened, ElementsAre("requests", "Ann"));
}

// A sender may push as often as his allowance pays; a pause keeps the latest few, each once.
TEST_F(NotificationsTest, APauseKeepsOnlyTheLatestFewPushes) {
    WhileAway([&] { Say(ann, bob, "hello"); });
    // The page opened by the first message is cleared away, so that the count below starts from
    // none.
    opened.clear();
    WhileAway([&] {
        // Ann's messages differ in the body alone and count as one push, while each request has
        // its own content. Of the 2000 pushes waitingAtMost remain: one opens \"Ann\" and the
        // others open \"requests\".
        for (int i = 0; i < 1000; ++i) {
            emit bob.run->cloud.connection.Heard(
                wire::Push{{{"type", "message"}, {"content", ann.id()}, {"body", QString::number(i)}}});
            emit bob.run->cloud.connection.Heard(
                wire::Push{{{"type", "request"}, {"content", "someone" + QString::number(i)}}});
        }
    });
    EXPECT_EQ(opened.size(), Messaging::waitingAtMost);
    EXPECT_EQ(opened.count("Ann"), 1);

    opened.clear();
    // With nothing but Ann's messages, 1000 pushes shrink to a single page.
    WhileAway([&] {
        for (int i = 0; i < 1000; ++i) {
            emit bob.run->cloud.connection.Heard(
                wire::Push{{{"type", "message"}, {"content", ann.id()}, {"body", QString::number(i)}}});
        }
    });
    EXPECT_THAT(opened, ElementsAre("Ann"));
}

TEST_F(NotificationsTest, TheServersPushesOpenOnlyWebPagesAndRooms) {
    // Just the web address is opened; a file, a mail address and a relative address are dropped.
    for (const char* url : {"https://tavlo.example/news", "file:///etc/passwd", "mailto:a@b.example", "news"}) {
        PushWhileAway("url", url);
    }
    EXPECT_THAT(bob.device.opened, ElementsAre(QUrl("https://tavlo.example/news")));

    const QString roomId = Host(ann);
    bob.run->rooms.presence.AttachPresenceCheck();
    // One character too many makes the id invalid, so the first push ends in a banner and the
    // second one joins.
    PushWhileAway("invite", roomId + "x");
    PushWhileAway("invite", roomId);
    EXPECT_THAT(bob.bannersShown, ElementsAre("Invalid link", "Joining room from link..."));
    EXPECT_TRUE(bob.run->rooms.state.IsAt(roomId));
}

}  // namespace
}  // namespace tavlo
