#include <malloc.h>

#include <QQuickItem>

#include "journeys/table_screen/screen_steps.h"
#include "rooms/room_paths.h"
#include "server/harness/backend.h"
#include "ui/indicators/banner_feed.h"

namespace tavlo {
namespace {

constexpr auto email = "bob@example.org";
constexpr auto password = "a long secret";
// Of the whole process, which holds the server and every player: a few MB for whatever the flood costs anybody.
constexpr std::size_t heapMargin = 6 << 20;
// The items that a frame lays out and draws: a few banners' worth.
constexpr int itemMargin = 60;

// One connection of Bob's account that says all that its allowance pays for: voice notices, typing marks, emoji, long
// lines and short ones in turn, each unlike the one before, so that every member hears of each that the server lets
// through. Every second it goes into the table's voice again, which owes it a notice each time.
class Mouth {
public:
    Mouth(TestPlayer& cloud, Clock& clock, QString roomId, QString userId)
        : cloud(cloud), clock(clock), roomId(std::move(roomId)), userId(std::move(userId)) {}

    void Start() {
        running = true;
        Rejoin();
        Say();
    }
    void Stop() { running = false; }

    int said = 0;
    int admitted = 0;

private:
    void Say() {
        if (!running) return;
        constexpr qint64 typingAtSeat2 = 2 * 4 + 1;
        constexpr qint64 emojiAtSeat2 = 2 * 4;
        const qint64 spam = (said / kinds) % 2 * 2;
        const int kind = ++said % kinds;
        const Value line = kind == 0   ? Value("v" + userId)
                           : kind == 1 ? Value(typingAtSeat2 + spam)
                           : kind == 2 ? Value(emojiAtSeat2 + spam + (said % 24) * 32)
                           : kind == 3 ? Value("t" + QString(longLine, QChar('a' + said % 26)) + "|2|Bob")
                                       : Value("tgg" + QString::number(said % 7) + "|2|Bob");
        cloud->realtime.Set(CommPath(roomId), line, {&owner, [this](const Error& error) {
                                                         if (!error) ++admitted;
                                                         // Again as soon as the allowance has refilled a little.
                                                         if (error.code == ErrorCode::TooManyRequests)
                                                             return (void)clock.After(Seconds(0.05), &owner,
                                                                                      [this] { Say(); });
                                                         Say();
                                                     }});
    }
    void Rejoin() {
        if (!running) return;
        cloud->voice.Join(roomId, {&owner, [](const Error&) {}});
        clock.After(Seconds(1), &owner, [this] {
            cloud->voice.Leave();
            Rejoin();
        });
    }

    // A voice notice, a typing mark, an emoji, a long line and a short one.
    static constexpr int kinds = 5;
    static constexpr int longLine = 2000;

    TestPlayer& cloud;
    Clock& clock;
    const QString roomId;
    const QString userId;
    bool running = false;
    QObject owner;
};

// The most that Ann's game held over a stretch of time.
struct Figures {
    int banners = 0;
    int items = 0;
    std::size_t heap = 0;

    void Take(Player& player) {
        banners = std::max(banners, static_cast<int>(player.FindAll("Banners/Banner").size()));
        items = std::max(items, CountItems(player.Window().contentItem()));
        heap = std::max(heap, mallinfo2().uordblks);
    }
    static int CountItems(const QQuickItem* item) {
        int count = 1;
        for (const QQuickItem* child : item->childItems()) count += CountItems(child);
        return count;
    }
};

// Ann and Bob across a table for two, both in its voice; Bob's account is signed in on four more connections.
class TalkFlood : public testing::Test {
protected:
    TalkFlood() {
        // Unlisted and started by its host: nothing ends the table while the test runs.
        ann.prefs.SetInt("seatingPermissions", static_cast<int>(Seating::Unlisted));
        ann.prefs.SetInt("auto_start", 0);
        ann.prefs.SetInt("playerCount", 0);
        ann.prefs.SetInt("text_chat", 0);
        ann.Game().rooms.joiner.CreateRoom(false, {}, {});
        ann.WaitForScene("Game");
        bob.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, Seat(2), StateOf(ann).room);
        bob.WaitForScene("Game");
        world.time.Wait(0.5);
        for (Player* player : {&ann, &bob}) TapMicrophone(*player);
        QObject::connect(&ann.Game().cloud.connection, &Connection::Lost, &owner, [this] { ++annLost; });

        bool linked = false;
        bob.Game().cloud.auth.LinkEmail(email, password, {&owner, [&](const Error&) { linked = true; }});
        EXPECT_TRUE(world.time.WaitUntil([&] { return linked; }));
        for (int i = 0; i < 4; ++i) {
            TestPlayer& cloud = world.backend.AddVisitor();
            cloud->auth.SignInWithEmail(email, password);
            EXPECT_TRUE(world.time.WaitUntil([&] { return cloud->auth.UserId() == BobId(); }));
            mouths.emplace_back(cloud, world.time.clock, StateOf(ann).room->id, BobId());
        }
    }

    void TapMicrophone(Player& player) {
        player.Tap("HUD/mic");
        EXPECT_TRUE(world.time.WaitUntil([&] { return ScreenOf(player).mic.chat.Connected(); }));
    }

    // `talk` has its say at each second.
    Figures Measure(
        double seconds, const std::function<void(int second)>& talk = [](int) {}) {
        Figures figures;
        for (int quarter = 0; quarter < 4 * seconds; ++quarter) {
            if (quarter % 4 == 0) talk(quarter / 4);
            world.time.Wait(0.25);
            figures.Take(ann);
        }
        return figures;
    }

    // As a player talks: a line now and then, typed, and once a new join of the voice.
    void TalkCalmly(int second) {
        if (second % 5 == 0) ScreenOf(bob).chat.OnStartedTyping("gg");
        if (second % 5 == 1) ScreenOf(bob).chat.OnMessageEditFinish("gg " + QString::number(second));
        if (second == 30) ScreenOf(bob).comm.LeaveVoice(true);
        if (second == 32) TapMicrophone(bob);
    }

    QString BobId() { return bob.Game().account.GetUserId(); }

    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann", .prefs = {{"music", 0}}});
    Player& bob = JoinOnline(world, {.handle = "Bob", .prefs = {{"music", 0}, {"sound", 0}}});
    std::deque<Mouth> mouths;
    int annLost = 0;
    QObject owner;
};

TEST_F(TalkFlood, NoticesAndLinesAtTheAllowancesRateCostTheOtherPlayerNoMoreThanACalmMinute) {
    const Figures calm = Measure(60, [this](int second) { TalkCalmly(second); });

    int heard = 0;
    QObject::connect(&StateOf(ann), &TableState::CommUpdated, &owner, [&] { ++heard; });
    for (Mouth& mouth : mouths) mouth.Start();
    const Figures flood = Measure(60);
    for (Mouth& mouth : mouths) mouth.Stop();
    world.time.Wait(1);
    const Figures after = Measure(10);

    int admitted = 0;
    for (const Mouth& mouth : mouths) admitted += mouth.admitted;
    // The allowances' full rate, a hundred and more each second, reached Ann.
    EXPECT_GT(admitted, 4 * 60 * 100);
    EXPECT_GT(heard, 60 * 100);

    // What her game holds stays near its calm size all through, and the flood gives back what it took.
    EXPECT_LE(flood.banners, std::max(calm.banners, BannerFeed::shownAtOnce));
    EXPECT_LE(flood.items, calm.items + itemMargin);
    EXPECT_LE(flood.heap, calm.heap + heapMargin);
    EXPECT_LE(after.items, calm.items + itemMargin);
    EXPECT_LE(after.heap, calm.heap + heapMargin);

    // Her link, her seat and her voice are hers still, and the table's talk reaches her as soon as it is said.
    EXPECT_EQ(annLost, 0);
    EXPECT_EQ(ann.Game().rooms.seats.GetRealIndex(), Seat(0));
    EXPECT_TRUE(ScreenOf(ann).mic.chat.Connected() && ann.Game().cloud.voice.Joined());
    ScreenOf(bob).chat.OnMessageEditFinish("well played");
    world.time.Wait(0.1);
    EXPECT_TRUE(Reads(ann, "ChatBubbles/slot2/said", "well played"));
    ScreenOf(bob).comm.LeaveVoice(true);
    world.time.Wait(1);
    TapMicrophone(bob);
    ann.WaitForText("Bob joined voice chat", 1);
}

}  // namespace
}  // namespace tavlo
