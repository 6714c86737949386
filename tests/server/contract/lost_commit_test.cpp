#include <QFile>
#include <QTemporaryDir>

#include "platform/base/system_clock.h"
#include "server/contract/fixtures.h"
#include "server/contract/process_backend.h"
#include "server/harness/forwarding_store.h"
#include "server/harness/test_backend.h"

namespace tavlo {
namespace {

// What a service manager restarts tavlo-server after: sysexits' "try again".
constexpr int lostCommitStatus = 75;

// A real tavlo-server whose file system fails the syncs of its database's log while the test's file exists.
class LostCommit : public testing::Test {
protected:
    QProcessEnvironment FailingSyncs() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", FAILING_SYNC_LIBRARY);
        environment.insert("FAILING_SYNC_WHILE", failing);
        return environment;
    }

    // Kills the server, as a crash would, and starts it again; the players come back by themselves.
    void Crash() {
        backend.Stop();
        Restart();
    }

    // Once both games have seen the server go, and are back.
    void Restart() {
        ASSERT_TRUE(backend.RunUntil([&] { return annConnected.Last() == false && bobConnected.Last() == false; }));
        backend.Start();
        ASSERT_TRUE(backend.RunUntil([&] { return annConnected.Last() == true && bobConnected.Last() == true; }));
    }

    QTemporaryDir scratch;
    const QString failing = scratch.filePath("failing");
    const QString log = scratch.filePath("log");
    SystemClock clock;
    ProcessBackend backend{clock, FailingSyncs()};
    TestPlayer& ann = backend.AddPlayer();
    TestPlayer& bob = backend.AddPlayer();
    const Recording annConnected{ann, Realtime::connectedPath};
    const Recording bobConnected{bob, Realtime::connectedPath};
    QObject owner;
};

// Nobody hears of the write: neither success, which the disk may not keep, nor failure, which its log may yet serve.
// The server stops with one line, and what it serves after a start is what its log held, before a crash and after.
TEST_F(LostCommit, AServerWhoseSyncFailsStopsAndServesWhatItsLogHoldsAtTheNextStart) {
    const QString presence = "o/" + ann.id();
    ASSERT_EQ(backend.Await([&](Done done) { ann->realtime.Set(presence, 1, done); }), ok);
    backend.process().setProcessChannelMode(QProcess::SeparateChannels);
    backend.process().setStandardErrorFile(log);
    Crash();

    ASSERT_TRUE(QFile(failing).open(QIODevice::WriteOnly));
    std::optional<Error> heard;
    ann->realtime.Set(presence, 4242, {&owner, [&](const Error& error) { heard = error; }});
    ASSERT_TRUE(backend.RunUntil([&] { return backend.process().state() == QProcess::NotRunning; }));
    EXPECT_EQ(backend.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(backend.process().exitCode(), lostCommitStatus);
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("tavlo-server: a commit failed")) << lines[0].toStdString();
    // The game's own word, that its link went: not the server's.
    EXPECT_EQ(heard.value_or(Error{ErrorCode::Offline}).code, ErrorCode::Offline);

    QFile::remove(failing);
    Restart();
    EXPECT_EQ(ReadNode(backend, bob, presence), 4242);
    EXPECT_EQ(ReadNode(backend, ann, presence), 4242);
    Crash();
    EXPECT_EQ(ReadNode(backend, bob, presence), 4242);
}

// A disk whose next commit, once armed, is all written and then reported failed, as a failed sync would be.
class FailingSync final : public server::ForwardingStore {
public:
    FailingSync(std::unique_ptr<Store> disk, bool& armed) : ForwardingStore(std::move(disk)), armed(armed) {}

    void Commit() override {
        ForwardingStore::Commit();
        if (std::exchange(armed, false)) throw server::StoreError("The disk failed at the sync");
    }

private:
    bool& armed;
};

// The game's own server hangs up on the game, opens its store again and serves what it holds, and the game comes back
// by itself.
TEST(LostCommitInTheGame, TheGamesOwnServerOpensItsStoreAgainAndTheGameComesBack) {
    VirtualClock clock;
    bool failing = false;
    TestBackend backend(clock, Project::Zamrok, 1, [&](std::unique_ptr<server::Store> disk) {
        return std::make_unique<FailingSync>(std::move(disk), failing);
    });
    TestPlayer& ann = backend.AddPlayer();
    const Recording connected(ann, Realtime::connectedPath);
    const QString presence = "o/" + ann.id();
    ASSERT_EQ(backend.Await([&](Done done) { ann->realtime.Set(presence, 1, done); }), ok);

    failing = true;
    const QObject owner;
    std::optional<Error> heard;
    ann->realtime.Set(presence, 4242, {&owner, [&](const Error& error) { heard = error; }});
    ASSERT_TRUE(backend.RunUntil([&] { return connected.Last() == false; }));
    ASSERT_TRUE(backend.RunUntil([&] { return connected.Last() == true; }));
    EXPECT_EQ(heard.value_or(Error{ErrorCode::Offline}).code, ErrorCode::Offline);
    EXPECT_EQ(ReadNode(backend, ann, presence), 4242);
    EXPECT_EQ(ReadNode(backend, backend.AddPlayer(), presence), 4242);
}

}  // namespace
}  // namespace tavlo
