/*
 * Puts a server under failing storage, unusable data, floods, oversized requests and damaged
 * frames, and checks what it refuses and what it leaves as it was. The fixture gives each test a
 * room that Ann made and Bob joined at seat 1. Tests send operations through these clients and
 * compare the error codes, the stored values and what listeners heard. Where a disk failure is
 * tested, a scope holds the failure, so leaving the scope brings storage back and the same server
 * must carry on.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QFile>

#include <csignal>

#include "platform/base/random.h"
#include "server/base/limits.h"
#include "server/operator.h"
#include "server/service/rig.h"
#include "server/store/sqlite.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// While it lives, the system refuses every write of this process to a file.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Just the soft limit drops to zero. The hard one stays, since a process without
        // privileges could not raise it again afterwards.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    ~FullDisk() {
        // The limit goes back before the signal's handler does. In between, a write past the limit
        // would raise SIGXFSZ, whose default action ends the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    // Initialized before the constructor's body runs, so the signal is already ignored when the
    // limit falls and a write fails with an error instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Faults : public testing::Test, protected Rig {
protected:
    Faults() {
        CreateRoom(ann);
        Join(bob, 1);
    }

    QByteArray DatabaseBytes() const {
        QFile file(DatabasePath(options.dataDir));
        // A file that cannot be opened reads as empty, so a path without a database compares equal
        // before and after.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ExpectNoStart(const char* complaint) {
        const QByteArray before = DatabaseBytes();
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<StartError>(testing::HasSubstr(complaint)));
        // Compared inside EXPECT_TRUE so that a mismatch prints the complaint and not two whole
        // databases.
        EXPECT_TRUE(DatabaseBytes() == before) << complaint;
    }

    RawClient& ann = Player();
    RawClient& bob = Player();
};

TEST_F(Faults, AFullDiskUndoesTheWholeGroupAndNobodyHearsOfIt) {
    const ValueList& room = bob.Listen(ListenToTree{roomPath});
    const ValueList& account = ann.Listen(ListenToDocument{ann.document()});
    Commit earn = Update(ann.document(), {{"coins", Value::Increment(5)}});
    earn.origin = "phone";
    earn.sequence = 1;
    RawClient& newcomer = Visitor();
    {
        const FullDisk full;
        const std::array requests{ann.Post(InRoom({{"n/0", 1}})), ann.Post(InRoom({{"n/0", 2}})), ann.Post(earn),
                                  ann.Post(earn)};
        EXPECT_EQ(newcomer.Try(SignInAnonymously{}), Storage);
        for (const RequestId request : requests) EXPECT_EQ(ann.replies.at(request).error.code, Storage);
        // One value in each list is the one that listening delivered; a second would mean that a
        // refused write was announced.
        EXPECT_EQ(room, ValueList{ann.Node(roomPath)});
        EXPECT_EQ(account, ValueList{ann.Fields(ann.document())});
    }
    EXPECT_EQ(newcomer.Try(ReadTree{roomPath}), NotSignedIn);
    ann.Do(InRoom({{"n/0", 1}}));
    ann.Do(earn);
    // The same origin and sequence make this a repeat, which is answered without counting again: 5
    // coins, not 10. The refused attempts must not be remembered as done, or the coins would never
    // arrive.
    ann.Do(earn);
    EXPECT_EQ(account.back()["coins"], 5);
}

TEST_F(Faults, ADepartureDuringAFullDiskIsMadeUpFor) {
    {
        const FullDisk full;
        service->Disconnect(bob.connection);
        Wait(2s);
        EXPECT_EQ(ann.Node(roomPath + "/p/1"), bob.id);
    }
    // Bob sends nothing more, so the server itself has to free his seat once writes succeed.
    Wait(2s);
    EXPECT_EQ(ann.Node(roomPath + "/p/1"), "");
}

// A voice notice that the disk did not take is owed again, but only for the join that it told of: one who has left the
// voice meanwhile has nothing to tell, and one who has come back owes one notice.
TEST_F(Faults, AVoiceNoticeThatTheDiskRefusedIsOwedOnlyForAJoinThatLasts) {
    const QString talk = "c10/" + roomId;
    const Value notice = "v" + bob.id;
    constexpr std::int64_t typingAtSeat1 = 1 * 4 + 1;
    bob.Do(JoinVoice{roomId});
    {
        const FullDisk full;
        const RequestId told = bob.Post(SetTree{talk, notice});
        bob.Post(LeaveVoice{});
        Wait(1s);
        EXPECT_EQ(bob.replies.at(told).error.code, Storage);
    }
    EXPECT_EQ(bob.Try(SetTree{talk, notice}), Denied);

    bob.Do(JoinVoice{roomId});
    bob.Do(SetTree{talk, typingAtSeat1});
    {
        const FullDisk full;
        EXPECT_EQ(bob.Try(SetTree{talk, notice}), Storage);
    }
    // The refused notice did not use up what this join owes, so it is accepted now, and the next
    // one is denied.
    bob.Do(SetTree{talk, notice});
    bob.Do(SetTree{talk, typingAtSeat1});
    EXPECT_EQ(bob.Try(SetTree{talk, notice}), Denied);
}

TEST_F(Faults, DataThatIsNotOursToServeIsLeftAlone) {
    ExpectNoStart("Another server");
    Stop();
    options.title = Project::Whist;
    ExpectNoStart("data of Zamrok");
    options.title = Project::Zamrok;

    const QByteArray sound = DatabaseBytes();
    sqlite::Database(DatabasePath(options.dataDir), false).RunScript("PRAGMA user_version = 99");
    ExpectNoStart("newer");
    // Each file replaces the one before, version 99 included. The first is no database at all; the
    // second keeps the first 8192 bytes, with SQLite's header, and is filled up with 'x' to its
    // old length.
    for (const QByteArray& damaged : {QByteArray(8192, 'x'), sound.first(8192).leftJustified(sound.size(), 'x')}) {
        QFile file(DatabasePath(options.dataDir));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        ExpectNoStart("Cannot use");
    }
    // A directory cannot be made beneath a regular file.
    options.dataDir = DatabasePath(options.dataDir) + "/below";
    ExpectNoStart("Cannot write");
}

TEST_F(Faults, AnOperatorsCommandWaitsForAStoppedServer) {
    Stop();
    EXPECT_THROW(MakeAdministrator(options.dataDir, "nobody"), StartError);
    MakeAdministrator(options.dataDir, ann.id);
    Start();
    EXPECT_EQ(Reconnect(ann).Fields(ann.document())["admin"], true);
}

TEST_F(Faults, AFloodIsRefusedAndThenCutOff) {
    RequestId last = 0;
    for (int sent = 0; sent < limits::allowance && !bob.closed; ++sent) last = bob.Post(FetchConfig{});
    EXPECT_TRUE(bob.closed);
    // The last request may go unanswered as the connection closes, so the one before it is looked
    // at.
    EXPECT_EQ(bob.replies.at(last - 1).error.code, TooManyRequests);
    EXPECT_EQ(ann.Try(InRoom({{"n/0", 1}})), None);
}

TEST_F(Faults, WhatOneConnectionCanHoldIsBounded) {
    const ListenToTree lobby{"r10", TreeQuery{"q", 0, 7, 10}};
    const RequestId first = bob.Post(lobby);
    // Counts from 1 because the first query is already held. With limits of 100 and 10, say, nine
    // more would fill the allowance and the next be refused.
    for (int held = 1; held < limits::listeners / limits::listenersPerQuery; ++held) bob.Do(lobby);
    EXPECT_EQ(bob.Try(lobby), TooManyRequests);
    bob.Do(Unlisten{first});
    EXPECT_EQ(bob.Try(lobby), None);

    EXPECT_EQ(bob.Try(InRoom({{"i", QString(limits::nodeBytes, 'x')}})), BadRequest);
    EXPECT_EQ(bob.Try(SetTree{"r10//u", 1}), BadRequest);
    const Value hugeUnion = Value::ArrayUnion(ValueList(limits::transformItemsPerWrite + 1, 1));
    EXPECT_EQ(bob.Try(Merge(bob.document(), {{"bag", ValueMap{{"items", hugeUnion}}}})), BadRequest);
    // One write that changes nothing, repeated once more than a document may be written in a
    // commit.
    const Commit repetitive{std::vector(limits::writesPerDocument + 1, Update(bob.document(), {}).writes[0])};
    EXPECT_EQ(bob.Try(repetitive), BadRequest);
}

TEST_F(Faults, MutatedRequestsHarmNobodyElse) {
    const std::vector<Operation> samples{
        InRoom(NewRoom(ann.id)), FinishMatch(), SetTree{"s/" + bob.id, roomId},
        ListenToTree{"r10", TreeQuery{"q", 0, 7, 5}},
        Update(ann.document(), {{"friends", Value::ArrayUnion({bob.id})}, {"ratingSum", Value::Increment(3)}}),
        QueryDocuments{{"Users", "userId", DocumentQuery::Match::Prefix, "a", 5, bob.id, ann.id}},
        LinkEmail{"a@b.c", "secret"},
        // Decoded off the event loop.
        Update(ann.document(), {{"bag", ValueList(limits::frameBytesInLine, Value(1))}})};
    const Value account = ann.Fields(ann.document());
    const Value room = ann.Node(roomPath);

    Random random(7);
    // A pointer, because a damaged frame can get her connection closed and reconnecting yields
    // another client.
    RawClient* eve = &Player();
    for (int round = 0; round < 3000; ++round) {
        if (eve->closed) eve = &Reconnect(*eve);
        // 3000 rounds over eight samples send each one 375 times, with one byte overwritten at a
        // random place.
        QByteArray frame = Encode(Request{1'000'000, samples[round % samples.size()]});
        frame[random.Range(0, frame.size())] = static_cast<char>(random.Bits());
        service->Receive(eve->connection, frame);
        Wait(10ms);
    }
    EXPECT_EQ(ann.Fields(ann.document()), account);
    EXPECT_EQ(ann.Node(roomPath), room);
}

}  // namespace
}  // namespace tavlo::server
