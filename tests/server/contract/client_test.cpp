#include <QDirIterator>

#include "server/contract/fixtures.h"
#include "server/harness/test_backend.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// How the client behaves on a bad network, where only virtual time makes the outcome certain.
class Client : public testing::Test {
protected:
    VirtualClock clock;
    TestBackend backend{clock};
    TestPlayer& ann = backend.AddPlayer();
    QString presence = "o/" + ann.id();
    QObject owner;
};

TEST_F(Client, KeepsASlowLinkButGivesUpASilentOneWithinTenSeconds) {
    const Recording connected(ann, Realtime::connectedPath);
    clock.Advance(0s);
    ann.link().SetDelay(1500ms);
    clock.Advance(5min);
    EXPECT_THAT(connected.values, testing::Not(testing::Contains(false)));

    ann.link().SetDelay(0s);
    clock.Advance(10s);
    ann.link().Silence();
    const Duration silenced = clock.Now();
    EXPECT_EQ(backend.Await([&](Done done) { ann->realtime.Set(presence, true, done); }), ErrorCode::Offline);
    EXPECT_LE(clock.Now() - silenced, 10s);
    EXPECT_FALSE(ann->connection.Reachable());

    clock.Advance(1h);
    ann.link().Restore();
    EXPECT_TRUE(clock.AdvanceUntil([&] { return connected.Last() == true; }, 10s));
}

TEST_F(Client, AnAnonymousSignInWaitsForTheServerWhileOtherRequestsFail) {
    backend.Stop();
    TestPlayer& late = backend.AddVisitor();
    EXPECT_TRUE(late->connection.Reachable());
    late->auth.SignInAnonymously();
    EXPECT_EQ(backend.Await([&](Done done) { late->config.Fetch(done); }), ErrorCode::Offline);
    clock.Advance(10min);
    backend.Start();
    EXPECT_TRUE(backend.RunUntil([&] { return !late.id().isEmpty(); }));
}

TEST_F(Client, AnUpdateWhoseAnswerWasLostIsNotAppliedAgain) {
    ann.link().LoseAnswers();
    EXPECT_EQ(UpdateOwn(backend, ann, {{"coins", Value::Increment(5)}}), ok);
    backend.Stop();
    ann.Restart();
    backend.Start();
    ann.link().Restore();
    clock.Advance(30s);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document())["coins"], 5);
}

TEST_F(Client, ALongOfflineQueueSurvivesTheServersRateLimit) {
    constexpr int updates = 60;
    ann.link().Cut();
    const ValueMap costly{{"coins", Value::Increment(1)}, {"bio", QString(200'000, u'x')}};
    for (int i = 0; i < updates; ++i) ann->documents.Update(ann.document(), costly);
    ann.link().Restore();
    clock.Advance(1min);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document())["coins"], updates);
}

TEST_F(Client, AnUpdateThatCanNeverBeSentFailsAndHoldsUpNothing) {
    EXPECT_EQ(UpdateOwn(backend, ann, {{"bio", QString(wire::maxRequestBytes, u'x')}}), ErrorCode::BadRequest);
    EXPECT_EQ(UpdateOwn(backend, ann, {{"admin", true}}), ErrorCode::Denied);
    ann.link().Cut();
    clock.Advance(0s);
    EXPECT_EQ(UpdateOwn(backend, ann, {{"a..b", 1}}), ErrorCode::BadRequest);
    EXPECT_EQ(UpdateOwn(backend, ann, {{"coins", 1}}), ok);
    ann.link().Restore();
    clock.Advance(30s);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document()), (ValueMap{{"userId", ann.id()}, {"coins", 1}}));
}

TEST_F(Client, ARestartOfTheServiceRepeatsNothingToAListener) {
    ASSERT_EQ(UpdateNode(backend, ann, "r10/roomroom01", With(NewRoom(ann), {{"n/0", 0}})), ok);
    const Recording pings(ann, "r10/roomroom01/n");
    clock.Advance(1s);
    backend.Stop();
    backend.Start();
    clock.Advance(30s);
    ASSERT_EQ(UpdateNode(backend, ann, "r10/roomroom01", {{"u/" + ann.id(), ShortMap()}, {"n/1", 1}}), ok);
    EXPECT_THAT(pings.values, ElementsAre(ValueList{0}, ValueList{0, 1}));
}

TEST_F(Client, AnswersComeFromTheEventLoopAndDieWithTheirOwners) {
    int calls = 0;
    Listener once;
    once = ann->realtime.Listen(presence, [&](const Value&) {
        once.Stop();
        ++calls;
    });
    {
        const QObject scene;
        ann->realtime.Set(presence, true, {&scene, [](const Error&) { ADD_FAILURE() << "answered without an owner"; }});
    }
    EXPECT_EQ(calls, 0);
    clock.Advance(1s);
    EXPECT_EQ(calls, 1);

    ann.link().Cut();
    clock.Advance(0s);
    ann->realtime.Set(presence, true, {&owner, [&](const Error&) { ++calls; }});
    EXPECT_EQ(calls, 1);
    clock.Advance(0s);
    EXPECT_EQ(calls, 2);

    const Listener outlivesTheCloud = ann->realtime.Listen(presence, [](const Value&) {});
    ann.Restart();
}

TEST_F(Client, AListenerThatMayNotReadIsTold) {
    Listener talk;
    const auto listen = [&](Done refused) {
        talk = ann->realtime.Listen(
            "c10/roomroom01", [](const Value&) { ADD_FAILURE(); }, refused);
    };
    EXPECT_EQ(backend.Await(listen), ErrorCode::Denied);
}

TEST_F(Client, ADeletedAccountIsLockedOutByItsPresenceWrite) {
    TestPlayer& admin = backend.AddPlayer();
    backend.MakeAdministrator(admin);
    const Recording own(ann, ann.document());
    ASSERT_EQ(backend.Await([&](Done done) { admin->documents.Delete(ann.document(), done); }), ok);
    ann.link().Break();
    clock.Advance(30s);
    EXPECT_EQ(own.Last(), Value());
    EXPECT_EQ(backend.Await([&](Done done) { ann->realtime.Set(presence, true, done); }), ErrorCode::LockedOut);
}

TEST_F(Client, OnlyTheOwnerCanReadWhatIsKeptAndDamageMeansAFreshStart) {
    ASSERT_EQ(UpdateOwn(backend, ann, {{"coins", 1}}), ok);
    clock.Advance(1min);
    int files = 0;
    for (QDirIterator kept(ann.folder(), QDir::Files, QDirIterator::Subdirectories); kept.hasNext(); ++files) {
        QFile file(kept.next());
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    EXPECT_EQ(files, 2);
    ann.Restart();
    EXPECT_FALSE(ann->auth.CurrentUser());
    EXPECT_EQ(backend.Await([&](Done done) { ann->auth.SignInAnonymously(done); }), ok);
}

}  // namespace
}  // namespace tavlo
