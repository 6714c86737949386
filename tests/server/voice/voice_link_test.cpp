/*
 * Runs two clients of a test backend through joining and leaving a room's voice channel on a
 * virtual clock, and checks which signals each client's voice link emits. Requests go through
 * Await, which gives back their error code; what the other client hears of them may need the clock
 * moved on, which Settle does. Signals are gathered by Record, which has to be connected before
 * the step under test, as it sees nothing emitted earlier.
 */
#include "platform/cloud/cloud.h"
#include "server/harness/test_backend.h"
#include "server/service/rig.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

// Counts what a signal told, in order.
template <typename Sender, typename... Args>
std::shared_ptr<std::vector<std::tuple<std::decay_t<Args>...>>> Record(Sender* sender,
                                                                       void (Sender::*signal)(Args...)) {
    // Shared by the caller and the connected lambda, so the list outlives whichever lets go first.
    // The decayed types make each entry a copy, since a signal's reference arguments need not
    // outlive the call.
    auto told = std::make_shared<std::vector<std::tuple<std::decay_t<Args>...>>>();
    QObject::connect(sender, signal, [told](Args... args) { told->emplace_back(args...); });
    return told;
}

// Ann hosts a table with voice, and Bob sits at it.
class VoiceLinkTest : public testing::Test {
protected:
    // These are EXPECTs because an ASSERT returns from its function with a value, which a
    // constructor cannot do.
    VoiceLinkTest() {
        const QString room = server::roomId;
        EXPECT_EQ(Write(ann, wire::SetTree{"s/" + ann.id(), room}), ErrorCode::None);
        EXPECT_EQ(Write(ann, wire::UpdateTree{"r10/" + room, server::NewRoom(ann.id())}), ErrorCode::None);
        EXPECT_EQ(Write(bob, wire::SetTree{"s/" + bob.id(), room}), ErrorCode::None);
        EXPECT_EQ(
            Write(bob, wire::UpdateTree{"r10/" + room, {{"u/" + bob.id(), server::ShortMap()}, {"p/1", bob.id()}}}),
            ErrorCode::None);
    }

    ErrorCode Write(TestPlayer& player, wire::Operation operation) {
        return backend.Await([&](Done done) { player->connection.Request(std::move(operation), done); });
    }
    ErrorCode Join(TestPlayer& player) {
        return backend.Await([&](Done done) { player->voice.Join(server::roomId, done); });
    }
    void Settle() { clock.Advance(10ms); }

    // Declared ahead of the backend, which is built on it; the players are in turn references
    // handed out by the backend, so the order of these members matters.
    VirtualClock clock;
    TestBackend backend{clock};
    TestPlayer& ann = backend.AddPlayer();
    TestPlayer& bob = backend.AddPlayer();
};

TEST_F(VoiceLinkTest, LeavingCancelsAJoinUnderWayAndCostsNothingOutside) {
    const auto added = Record(&ann->voice, &VoiceLink::ParticipantAdded);
    const auto left = Record(&ann->voice, &VoiceLink::ChannelLeft);
    ann->voice.Leave();
    std::optional<Error> answer;
    ann->voice.Join(server::roomId, Done(&ann->voice, [&](const Error& error) { answer = error; }));
    ann->voice.Leave();
    Settle();
    ASSERT_TRUE(answer);
    // The line above asks whether an answer came at all, this one whether it was an error: a
    // cancelled join is still answered.
    EXPECT_TRUE(*answer);
    EXPECT_EQ(added->size(), 0U);
    EXPECT_EQ(left->size(), 0U);
    EXPECT_FALSE(ann->voice.Joined());

    const auto bobHears = Record(&bob->voice, &VoiceLink::ParticipantAdded);
    EXPECT_EQ(Join(bob), ErrorCode::None);
    // Bob hears of himself alone; a second entry would mean that Ann's cancelled join had left her
    // in the channel.
    ASSERT_EQ(bobHears->size(), 1U);
    EXPECT_EQ(bobHears->front(), std::tuple(bob.id(), true));
}

TEST_F(VoiceLinkTest, TheChannelIsLeftOnceWhateverEndsIt) {
    const auto left = Record(&ann->voice, &VoiceLink::ChannelLeft);
    const auto removed = Record(&bob->voice, &VoiceLink::ParticipantRemoved);
    ASSERT_EQ(Join(ann), ErrorCode::None);
    ASSERT_EQ(Join(bob), ErrorCode::None);

    ann.link().Cut();
    Settle();
    ann->voice.Leave();
    // The cut gives the one signal, and the Leave after it adds none.
    EXPECT_EQ(left->size(), 1U);
    EXPECT_EQ(removed->size(), 1U);
    EXPECT_FALSE(ann->voice.Joined());

    // Put out by the server, as when standing up.
    const auto bobLeft = Record(&bob->voice, &VoiceLink::ChannelLeft);
    EXPECT_EQ(Write(bob, wire::UpdateTree{"r10/" + server::roomId, {{"p/1", ""}}}), ErrorCode::None);
    Settle();
    bob->voice.Leave();
    EXPECT_EQ(bobLeft->size(), 1U);
}

TEST_F(VoiceLinkTest, SigningInAsSomebodyElseLeavesTheChannel) {
    TestPlayer& cat = backend.AddPlayer();
    ASSERT_EQ(backend.Await([&](Done done) { cat->auth.LinkEmail("cat@example.org", "Seven long words 7", done); }),
              ErrorCode::None);
    ASSERT_EQ(Join(ann), ErrorCode::None);
    ASSERT_EQ(Join(bob), ErrorCode::None);
    const auto left = Record(&ann->voice, &VoiceLink::ChannelLeft);
    const auto removed = Record(&bob->voice, &VoiceLink::ParticipantRemoved);
    // Taken before the sign-in changes Ann's id, as Bob must hear the removal of the account that
    // joined.
    const QString was = ann.id();

    ASSERT_EQ(
        backend.Await([&](Done done) { ann->auth.SignInWithEmail("cat@example.org", "Seven long words 7", done); }),
        ErrorCode::None);
    Settle();
    EXPECT_EQ(left->size(), 1U);
    EXPECT_FALSE(ann->voice.Joined());
    ASSERT_EQ(removed->size(), 1U);
    EXPECT_EQ(std::get<0>(removed->front()), was);
}

// The members are reported before the answer: those already shown must go again.
TEST_F(VoiceLinkTest, AJoinCutShortAfterTheFirstMembersLeavesTheChannel) {
    // Bob is in first so that Ann's join has a member to report besides herself.
    ASSERT_EQ(Join(bob), ErrorCode::None);
    const auto left = Record(&ann->voice, &VoiceLink::ChannelLeft);
    QObject::connect(&ann->voice, &VoiceLink::ParticipantAdded, &ann->voice, [&] { ann->voice.Leave(); });
    EXPECT_EQ(Join(ann), ErrorCode::Conflict);
    EXPECT_EQ(left->size(), 1U);
    EXPECT_FALSE(ann->voice.Joined());
}

TEST_F(VoiceLinkTest, AMalformedFrameIsDropped) {
    ASSERT_EQ(Join(ann), ErrorCode::None);
    ASSERT_EQ(Join(bob), ErrorCode::None);
    const auto heard = Record(&ann->voice, &VoiceLink::Heard);
    // Sent on the connection itself, since the link's own Send takes raw bytes rather than text.
    bob->connection.Tell(wire::SendVoice{1, "not base64!"});
    bob->voice.Send(2, QByteArray("\x08\x01", 2));
    Settle();
    // Only the frame numbered 2 arrives, so the bad one ahead of it neither reaches Ann nor stops
    // those that follow.
    ASSERT_EQ(heard->size(), 1U);
    EXPECT_EQ(heard->front(), std::tuple(bob.id(), std::int64_t{2}, QByteArray("\x08\x01", 2)));
}

}  // namespace
}  // namespace tavlo
