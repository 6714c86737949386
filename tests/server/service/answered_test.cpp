#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "server/harness/forwarding_store.h"
#include "server/service/rig.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

const QString email = "ann@example.org";
const QString password = "open sesame";

// What the disk does to the next group once it is armed: it loses the whole transaction at the group's first document,
// or its commit fails before any of the group reaches the disk, or after all of it has, as where only the sync fails.
// Or it turns the next reset ticket down, as a full disk does, and takes the rest.
enum class Disk { Sound, LosesTheGroup, FailsAtCommit, FailsAtSync, RefusesATicket };

class TroubledStore final : public ForwardingStore {
public:
    TroubledStore(std::unique_ptr<Store> store, Disk& disk) : ForwardingStore(std::move(store)), disk(disk) {}

    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        if (disk == Disk::LosesTheGroup) {
            disk = Disk::Sound;
            Inner().Rollback();
            throw StoreError("The disk lost the transaction");
        }
        ForwardingStore::PutDocument(collection, id, document);
    }

    void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) override {
        if (disk == Disk::RefusesATicket) {
            disk = Disk::Sound;
            throw DiskRefused("The disk is full");
        }
        ForwardingStore::PutResetTicket(tokenHash, ticket);
    }

    void Commit() override {
        const Disk now = disk == Disk::LosesTheGroup ? disk : std::exchange(disk, Disk::Sound);
        if (now == Disk::FailsAtSync) ForwardingStore::Commit();
        if (now == Disk::FailsAtCommit || now == Disk::FailsAtSync) throw StoreError("The disk failed at the commit");
        ForwardingStore::Commit();
    }

private:
    Disk& disk;
};

// Ann's games: her first link, on which she signed in as a guest and later linked her address, and her second device,
// which signs in with that address and password and so holds another token.
class Answered;

struct Case {
    const char* name;
    bool largeProfile;  // larger than what a request may load on the event loop, so that it is put off
    // Makes the request, with what its maker should hear.
    std::function<void(Answered&)> request;
    // What the rest of the world reads of it, through another connection, and again after a restart.
    std::function<void(Answered&, RawClient& reader)> readBack;
};

class Answered : public testing::TestWithParam<Case>, public Rig {
public:
    Answered() {
        ann.Do(LinkEmail{email, password});
        if (GetParam().largeProfile) {
            ann.Do(Update(ann.document(), {{"bag", QString(300'000, 'x')}}));
            Wait(20s);
        }
    }

    std::unique_ptr<Store> Open() override { return std::make_unique<TroubledStore>(Rig::Open(), disk); }

    RawClient& SecondDevice() {
        RawClient& device = Visitor();
        device.SignIn(SignInWithEmail{email, password});
        return device;
    }

    // Ann at her table with Bob, present, with the writes that her first link arms for when it goes: a farewell,
    // which the rights judge by her profile, and her departure.
    void ArmDepartures() {
        CreateRoom(ann);
        bob = &Player();
        Join(*bob, 1);
        ann.Do(SetTree{"s/" + ann.id, roomId});
        ann.Do(SetTree{"o/" + ann.id, true});
        ann.Do(SetOnDisconnect{"c10/" + roomId, farewell});
        ann.Do(SetOnDisconnect{"o/" + ann.id, 7});
        ann.Do(SetOnDisconnect{"s/" + ann.id, {}});
        Wait(20s);
    }

    // The armed writes have run, once.
    void ExpectDeparted() { EXPECT_EQ(bob->Node("c10/" + roomId), farewell); }

    // The reset link that the mail in the outbox holds, which is then taken out of it.
    QString MailedLink() {
        QDir outbox(folder.filePath("outbox"));
        const QString mail = outbox.filePath(outbox.entryList(QDir::Files).value(0));
        QFile file(mail);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QFile::remove(mail);
        return QRegularExpression(R"(/reset\?token=(\w+))").match(text).captured(1);
    }

    // A request whose group the disk fails at its commit: nobody hears of it, and everybody's link is cut.
    void UnheardUnderAFailingCommit(Disk failure, RawClient& writer, const Operation& request) {
        disk = failure;
        const RequestId id = writer.Post(request);
        Wait(3s);
        EXPECT_FALSE(writer.replies.contains(id)) << "nobody is told what a restart may contradict";
        EXPECT_TRUE(writer.closed);
    }

    Disk disk = Disk::Sound;

private:
    // On the troubled store, which the rig could not open as it started.
    bool restarted = [this] {
        Stop();
        Start();
        return true;
    }();

public:
    RawClient& ann = Player();
    RawClient* bob = nullptr;
    QString firstLink;  // the reset link that is to work
    const QString farewell = "t3|0|" + nameless;
};

void ExpectGone(RawClient& reader, const QString& userId) {
    EXPECT_EQ(reader.Node("o/" + userId), 7);
    EXPECT_EQ(reader.Node("s/" + userId), Value());
}

// The requests that a large profile puts off, each beside the same request on a small profile, and the four edges of
// the commit: a sign-in whose group is lost, a commit that fails before the disk or after it, and a reset's mail.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const bool large : {false, true}) {
        // A device that is back before its old link is found dead runs that link's armed writes, once.
        cases.push_back({"ResumeRunsTheOldLinksArmedWrites", large,
                         [](Answered& rig) {
                             rig.ArmDepartures();
                             RawClient& back = rig.Visitor();
                             back.Do(Resume{rig.ann.token});
                             EXPECT_EQ(back.Try(ReadTree{"o/" + rig.ann.id}), None);
                             rig.ExpectDeparted();
                         },
                         [](Answered& rig, RawClient& reader) { ExpectGone(reader, rig.ann.id); }});
        cases.push_back({"ArmedWritesRunOnceTheLinkGoes", large,
                         [](Answered& rig) {
                             rig.ArmDepartures();
                             rig.service->Disconnect(rig.ann.connection);
                             rig.ann.closed = true;
                             rig.ExpectDeparted();
                         },
                         [](Answered& rig, RawClient& reader) { ExpectGone(reader, rig.ann.id); }});
        cases.push_back(
            {"AnIncrementCountsOnce", large,
             [](Answered& rig) {
                 rig.ann.Do(Update(rig.ann.document(), {{"coins", Value::Increment(5)}}));
             },
             [](Answered& rig, RawClient& reader) { EXPECT_EQ(reader.Fields(rig.ann.document())["coins"], 5); }});
        cases.push_back(
            {"AListenerIsAddedOnce", large,
             [](Answered& rig) {
                 const ValueList& shown = rig.ann.Listen(ListenToDocument{rig.ann.document()});
                 rig.Wait(20s);
                 rig.ann.Do(Update(rig.ann.document(), {{"coins", 3}}));
                 ASSERT_EQ(shown.size(), 2u);
                 EXPECT_EQ(shown.back()["coins"], 3);
                 EXPECT_EQ(rig.ann.shown.size(), 1u);
             },
             [](Answered& rig, RawClient& reader) { EXPECT_EQ(reader.Fields(rig.ann.document())["coins"], 3); }});
        // The rights of a room read its creator's profile.
        cases.push_back({"ARoomIsCreatedOnce", large, [](Answered& rig) { CreateRoom(rig.ann); },
                         [](Answered& rig, RawClient& reader) {
                             EXPECT_TRUE(reader.Node(roomPath + "/o").AsText().startsWith(rig.ann.id.left(10)));
                             EXPECT_EQ(reader.Node(roomPath + "/m"), 0);
                         }});
    }

    // The sign-in shares a group with Carl's write, which the disk loses: the device hears so and is not signed in,
    // and the old link keeps its armed writes for when it goes.
    cases.push_back({"ASignInWhoseGroupIsLostTakesNothing", false,
                     [](Answered& rig) {
                         rig.ArmDepartures();
                         RawClient& carl = rig.Player();
                         RawClient& back = rig.Visitor();
                         rig.disk = Disk::LosesTheGroup;
                         const RequestId resumed = back.Post(Resume{rig.ann.token});
                         const RequestId earned = carl.Post(Update(carl.document(), {{"coins", 1}}));
                         rig.Wait(1s);
                         EXPECT_EQ(back.replies.at(resumed).error.code, Storage);
                         EXPECT_EQ(carl.replies.at(earned).error.code, Storage);
                         EXPECT_EQ(back.Try(ReadTree{"o/" + rig.ann.id}), NotSignedIn);
                         EXPECT_EQ(back.Try(SetTree{"o/" + rig.ann.id, 9}), NotSignedIn);
                         EXPECT_EQ(rig.SecondDevice().Node("o/" + rig.ann.id), true);
                         rig.service->Disconnect(rig.ann.connection);
                         rig.ann.closed = true;
                         rig.ExpectDeparted();
                     },
                     [](Answered& rig, RawClient& reader) { ExpectGone(reader, rig.ann.id); }});

    // Requests that change memory alone, in a turn whose group the disk loses: they are answered with what they did.
    // Bob sits down and goes into the table's voice; the seat is undone, and the voice has not let him in.
    cases.push_back({"AVoiceJoinReadsOnlyWhatIsStored", false,
                     [](Answered& rig) {
                         CreateRoom(rig.ann);
                         rig.ann.Do(JoinVoice{roomId});
                         RawClient& bob = rig.Player();
                         RawClient& carl = rig.Player();
                         rig.disk = Disk::LosesTheGroup;
                         bob.Post(SetTree{"s/" + bob.id, roomId});
                         bob.Post(InRoom({{"u/" + bob.id, ShortMap()}, {"p/1", bob.id}, {"t", Value::ServerTime()}}));
                         const RequestId joined = bob.Post(JoinVoice{roomId});
                         carl.Post(Update(carl.document(), {{"coins", 1}}));
                         rig.Wait(1s);
                         EXPECT_EQ(bob.replies.at(joined).error.code, Denied);
                         const std::size_t heard = rig.ann.voice.size();
                         bob.Post(SendVoice{1, "hello"});
                         rig.Wait(1s);
                         EXPECT_EQ(rig.ann.voice.size(), heard) << "Bob is not in the voice";
                     },
                     [](Answered&, RawClient& reader) { EXPECT_EQ(reader.Node(roomPath + "/p/1"), ""); }});
    // An event that is logged is answered so, whatever becomes of the writes beside it.
    cases.push_back({"AnEventIsAnsweredAsItIsLogged", false,
                     [](Answered& rig) {
                         RawClient& carl = rig.Player();
                         rig.disk = Disk::LosesTheGroup;
                         carl.Post(SetTree{"o/" + carl.id, true});
                         const RequestId logged = rig.ann.Post(LogEvent{"app_open", {}});
                         carl.Post(Update(carl.document(), {{"coins", 1}}));
                         rig.Wait(1s);
                         EXPECT_EQ(rig.ann.replies.at(logged).error.code, None);
                     },
                     [](Answered& rig, RawClient&) {
                         QFile events(rig.folder.filePath("analytics.jsonl"));
                         ASSERT_TRUE(events.open(QIODevice::ReadOnly));
                         EXPECT_EQ(events.readAll().count("app_open"), 1);
                     }});

    // Whatever the disk holds after a commit that failed, the server serves, at once and after a restart alike.
    cases.push_back({"ACommitThatFailsBeforeTheDiskIsNeitherAnsweredNorServed", false,
                     [](Answered& rig) {
                         rig.ann.Do(SetTree{"o/" + rig.ann.id, 1});
                         rig.UnheardUnderAFailingCommit(Disk::FailsAtCommit, rig.ann, SetTree{"o/" + rig.ann.id, 4242});
                     },
                     [](Answered& rig, RawClient& reader) { EXPECT_EQ(reader.Node("o/" + rig.ann.id), 1); }});
    cases.push_back({"ACommitWhoseSyncFailsIsNeitherAnsweredNorUndone", false,
                     [](Answered& rig) {
                         rig.ann.Do(SetTree{"o/" + rig.ann.id, 1});
                         rig.UnheardUnderAFailingCommit(Disk::FailsAtSync, rig.ann, SetTree{"o/" + rig.ann.id, 4242});
                     },
                     [](Answered& rig, RawClient& reader) { EXPECT_EQ(reader.Node("o/" + rig.ann.id), 4242); }});

    // The outbox cannot take the second mail: the first link still works, and that reset took none of the three.
    cases.push_back(
        {"AResetWhoseMailFailsLeavesTheOldLink", false,
         [](Answered& rig) {
             rig.Visitor().Do(RequestPasswordReset{email});
             rig.firstLink = rig.MailedLink();
             const QString outbox = rig.folder.filePath("outbox");
             QDir(outbox).removeRecursively();
             QFile(outbox).open(QIODevice::WriteOnly);
             EXPECT_EQ(rig.Visitor().Try(RequestPasswordReset{email}), Storage);
             QFile::remove(outbox);
             EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 200);
             for (int more = 0; more < 2; ++more) {
                 EXPECT_EQ(rig.Visitor().Try(RequestPasswordReset{email}), None);
                 rig.firstLink = rig.MailedLink();
             }
             EXPECT_EQ(rig.Visitor().Try(RequestPasswordReset{email}), TooManyRequests);
         },
         [](Answered& rig, RawClient&) { EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 200); }});
    cases.push_back(
        {"AResetWhoseMailWentIsStored", false,
         [](Answered& rig) {
             rig.Visitor().Do(RequestPasswordReset{email});
             const QString old = rig.MailedLink();
             rig.Visitor().Do(RequestPasswordReset{email});
             rig.firstLink = rig.MailedLink();
             EXPECT_EQ(rig.service->ShowResetPage(old).status, 410);
         },
         [](Answered& rig, RawClient&) { EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 200); }});
    // The first of two resets cannot store its ticket at once; the second's, stored meanwhile, stays the one that
    // works.
    cases.push_back(
        {"OfTwoResetsTheLaterLinkWorks", false,
         [](Answered& rig) {
             rig.disk = Disk::RefusesATicket;
             const RequestId first = rig.Visitor().Post(RequestPasswordReset{email});
             rig.Wait(100ms);
             const QString old = rig.MailedLink();
             rig.Visitor().Do(RequestPasswordReset{email});
             rig.firstLink = rig.MailedLink();
             rig.Wait(3s);
             EXPECT_EQ(rig.clients[rig.clients.size() - 2].replies.at(first).error.code, None);
             EXPECT_EQ(rig.service->ShowResetPage(old).status, 410);
             EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 200);
         },
         [](Answered& rig, RawClient&) { EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 200); }});
    // A reset whose ticket waits for the store while the password is set through the old link: its link stays dead.
    cases.push_back(
        {"AResetAskedForBeforeAPasswordIsSetStaysDead", false,
         [](Answered& rig) {
             rig.Visitor().Do(RequestPasswordReset{email});
             rig.firstLink = rig.MailedLink();
             rig.disk = Disk::RefusesATicket;
             rig.Visitor().Post(RequestPasswordReset{email});
             rig.Wait(100ms);
             const QString waiting = rig.MailedLink();
             int status = 0;
             rig.service->SubmitResetPage(rig.firstLink, password, [&](const Page& page) { status = page.status; });
             rig.Wait(3s);
             EXPECT_EQ(status, 200);
             rig.firstLink = waiting;
         },
         [](Answered& rig, RawClient&) { EXPECT_EQ(rig.service->ShowResetPage(rig.firstLink).status, 410); }});
    return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name) + (info.param.largeProfile ? "OnALargeProfile" : "");
}

// Served once and whole, or not at all, as its maker heard: what another connection reads, and what a restart serves.
TEST_P(Answered, WhatTheServerAnswersIsWhatItStored) {
    GetParam().request(*this);
    GetParam().readBack(*this, SecondDevice());
    Stop();
    Start();
    GetParam().readBack(*this, SecondDevice());
}

INSTANTIATE_TEST_SUITE_P(Server, Answered, testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace tavlo::server
