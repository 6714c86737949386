#include <QDir>
#include <QFile>

#include "core/room_settings.h"
#include "platform/wire/tree.h"
#include "server/base/limits.h"
#include "server/base/values.h"
#include "server/service/rig.h"
#include "server/store/sqlite.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// How many times in a row the operation goes through, accepted or refused, before the player is told to slow down.
int InARow(RawClient& player, const Operation& operation, int most) {
    int done = 0;
    while (done < most && player.Try(operation) != TooManyRequests) ++done;
    return done;
}

// Bob's document is large, Ann's and Carl's are not.
class Cost : public testing::Test, protected Rig {
protected:
    void SetUp() override {
        for (const char* field : {"a", "b", "c"}) {
            bob.Do(Update(bob.document(), {{field, QString(900'000, 'x')}}));
            Wait(20s);
        }
    }

    static Commit OneField(const RawClient& player, int value) { return Update(player.document(), {{"coins", value}}); }

    // How many one-field writes the player makes in a row before he is told to slow down.
    static int WritesInARow(RawClient& player, int most) {
        int written = 0;
        while (written < most && player.Try(OneField(player, written + 1)) == None) ++written;
        return written;
    }

    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& carl = Player();
};

// What a request has the server go through, about one player's document. Each is tried on Bob's large document and
// on Carl's small one; by Ann, a stranger to both, or by the document's owner.
struct Errand {
    const char* name;
    bool byOwner;
    std::function<Operation(const RawClient& owner, const RawClient& stranger)> operation;
};

TEST_F(Cost, WhatALargeDocumentMakesTheServerGoThroughIsPaidForByItsSize) {
    const auto ownCoins = [](const RawClient& player) { return Update(player.document(), {{"coins", 1}}).writes[0]; };
    const ValueMap request{
        {"otherID", ""}, {"username", nameless}, {"avatar", 1}, {"timeSent", clock.UtcNow()}, {"p", 0}, {"s", 0}};
    const std::vector<Errand> errands = {
        {"reading it, whose answer is small", false, [](auto& owner, auto&) { return GetDocument{owner.document()}; }},
        {"reading it, whose answer is large", true, [](auto& owner, auto&) { return GetDocument{owner.document()}; }},
        {"listening to it", false, [](auto& owner, auto&) { return ListenToDocument{owner.document()}; }},
        {"finding it", false,
         [](auto& owner, auto&) {
             return QueryDocuments{{"Users", "userId", DocumentQuery::Match::Prefix, owner.id}};
         }},
        {"a refused write into it", false,
         [](auto& owner, auto&) {
             return Update(owner.document(), {{"admin", true}});
         }},
        {"a refused batch that names it beside the writer's own document", false,
         [&](auto& owner, auto& stranger) {
             return Commit{{ownCoins(stranger), Update(owner.document(), {{"admin", true}}).writes[0]}};
         }},
        {"a condition on it", false,
         [&](auto& owner, auto& stranger) {
             return Commit{{ownCoins(stranger)}, {{owner.document(), 1}}};
         }},
        {"a friend request by its owner, whose rights look at it", true,
         [&](auto& owner, auto& stranger) {
             return Update(stranger.document(),
                           {{"friendRequests", Value::ArrayUnion({With(request, {{"otherID", owner.id}})})}});
         }},
        {"a push to its owner, whose rights look at it", false,
         [](auto& owner, auto& stranger) {
             return CallFunction{"sendNotification",
                                 {{"token", owner.id},
                                  {"title", nameless},
                                  {"body", "hi"},
                                  {"type", "message"},
                                  {"content", stranger.id}}};
         }},
    };
    for (const auto& [name, byOwner, operation] : errands) {
        SCOPED_TRACE(name);
        const auto tries = [&](RawClient& owner) {
            Wait(20s);
            return InARow(byOwner ? owner : ann, operation(owner, ann), 100);
        };
        EXPECT_EQ(tries(carl), 100);
        const int large = tries(bob);
        EXPECT_GE(large, 1);
        EXPECT_LE(large, 20);
    }
    // The one who went through the large document waits; nobody else does.
    EXPECT_EQ(carl.Try(Update(carl.document(), {{"coins", 2}})), None);
    EXPECT_EQ(carl.Try(GetDocument{carl.document()}), None);
}

// A room is looked at whole as well, and the lobby's answer is made of whole rooms.
TEST_F(Cost, WhatALargeRoomMakesTheServerGoThroughIsPaidForByItsSize) {
    const QString small = "Small01234";
    CreateRoom(carl, small);
    CreateRoom(bob);
    Wait(20s);
    bob.Do(SetTree{roomPath + "/i", QString(200'000, 'x')});
    const TreeQuery lobby{"q", 0, 57, 0};
    const std::vector<std::pair<const char*, std::function<Operation(const QString& room)>>> errands = {
        {"reading it", [](const QString& room) { return ReadTree{"r10/" + room}; }},
        {"a refused write into it",
         [](const QString& room) {
             return SetTree{"r10/" + room + "/v", 1};
         }},
        {"a refused update that names it",
         [](const QString& room) {
             return UpdateTree{"r10/" + room, {{"v", 1}, {"tor", 1}}};
         }},
    };
    for (const auto& [name, operation] : errands) {
        SCOPED_TRACE(name);
        Wait(20s);
        EXPECT_EQ(InARow(ann, operation(small), 400), 400);
        Wait(20s);
        const int large = InARow(ann, operation(roomId), 400);
        EXPECT_GE(large, 1);
        EXPECT_LE(large, 200);
    }
    Wait(20s);
    EXPECT_LE(InARow(ann, ReadTree{"r10", lobby}, 400), 100);

    // A write armed for a disconnection is judged and stored when it runs, when nobody pays any more; so it pays for
    // that as it is armed, besides being judged then.
    const auto leaveOnDisconnect = [](const RawClient& host, const QString& room) {
        return SetOnDisconnect{"r10/" + room + "/u/" + host.id, {}};
    };
    Wait(20s);
    EXPECT_EQ(InARow(carl, leaveOnDisconnect(carl, small), 400), 400);
    Wait(20s);
    const int reads = InARow(bob, ReadTree{roomPath}, 400);
    Wait(20s);
    const int armed = InARow(bob, leaveOnDisconnect(bob, roomId), 400);
    EXPECT_GE(armed, 1);
    EXPECT_LE(armed, reads / 2);
}

// Two documents at their bound are as much as one request goes through; beyond that it is refused before anything
// is loaded or judged, whatever its allowance could pay.
TEST_F(Cost, ARequestGoesThroughNoMoreThanTwoDocumentsAtTheirBound) {
    const auto fill = [&](RawClient& player, const std::vector<std::pair<const char*, qsizetype>>& fields) {
        for (const auto& [field, length] : fields) {
            Wait(20s);
            player.Do(Update(player.document(), {{field, QString(length, 'x')}}));
        }
    };
    fill(ann, {{"a", 1'040'000}, {"b", 1'040'000}, {"c", 1'040'000}, {"d", 1'040'000}});
    fill(bob, {{"d", 700'000}, {"e", 690'000}});
    fill(carl, {{"a", 900'000}});
    const ValueMap request{
        {"otherID", bob.id}, {"username", nameless}, {"avatar", 1}, {"timeSent", clock.UtcNow()}, {"p", 0}, {"s", 0}};
    const Commit befriend = Update(ann.document(), {{"friendRequests", Value::ArrayUnion({request})}});
    Commit watchful = befriend;
    watchful.preconditions = {{carl.document(), 1}};
    Commit refused = Update(ann.document(), {{"admin", true}});
    refused.writes.push_back(Update(bob.document(), {{"admin", true}}).writes[0]);
    refused.writes.push_back(Update(carl.document(), {{"admin", true}}).writes[0]);
    const QString tooMuch = QStringLiteral("more than 8 MiB");

    const std::vector<std::tuple<const char*, RawClient*, Operation, ErrorCode>> cases = {
        {"a friend request into a document at its bound, whose rights look at the sender's, also at it", &bob, befriend,
         None},
        {"the same, with a condition on a third document", &bob, watchful, BadRequest},
        {"writes that the rights would refuse, into three large documents", &ann, refused, BadRequest},
    };
    for (const auto& [name, sender, operation, expected] : cases) {
        SCOPED_TRACE(name);
        Wait(20s);
        const Reply reply = sender->Ask(operation);
        EXPECT_EQ(reply.error.code, expected);
        if (expected == BadRequest) {
            EXPECT_TRUE(reply.error.message.contains(tooMuch)) << reply.error.message.toStdString();
        }
    }
    EXPECT_EQ(Reconnect(ann).Fields(ann.document())["friendRequests"].AsList().size(), 1U);

    // A query that would go beyond it is cut short, whichever of the three comes first.
    Wait(20s);
    const Value found = ann.Do(QueryDocuments{{"Users", "userId", DocumentQuery::Match::Prefix, ""}});
    EXPECT_GE(found.AsList().size(), 1U);
    EXPECT_LE(found.AsList().size(), 2U);
}

// Others' rooms are no reader's to keep small: a lobby of large ones answers with as many as one request may go
// through, both to a read and to a listener, which then follows it within that bound.
TEST_F(Cost, ALobbyOfLargeRoomsAnswersWithAsManyAsOneRequestMayGoThrough) {
    RawClient& host = Player();
    const QString filler(250'000, 'x');
    for (int made = 0; made < 170; ++made) {
        const QString room = QString("Large%1").arg(made, 5, 10, QChar('0'));
        host.Do(UpdateTree{"r10/" + room, NewRoom(host.id)});
        Wait(1s);
        host.Do(SetTree{"r10/" + room + "/i", filler});
        Wait(1s);
    }
    const TreeQuery lobby{"q", 0, 57, 0};
    const auto bounded = [](const Value& rooms) {
        std::size_t bytes = 0;
        for (const auto& [id, room] : rooms.AsMap()) bytes += StoredSize(room);
        return rooms.AsMap().size() >= 30 && bytes <= static_cast<std::size_t>(limits::bytesPerRequest);
    };
    Wait(20s);
    EXPECT_TRUE(bounded(ann.Do(ReadTree{"r10", lobby})));
    Wait(20s);
    const ValueList& shown = carl.Listen(ListenToTree{"r10", lobby});
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(bounded(shown.back()));
    EXPECT_EQ(carl.Try(GetDocument{carl.document()}), None);

    // A room in the answer that changes is shown as it is, within the bound; one that shrinks lets the next one in.
    const QString first = shown.back().AsMap().begin()->first;
    const std::size_t listed = shown.back().AsMap().size();
    host.Do(UpdateTree{"r10/" + first, {{"i", QString(255'000, 'x')}, {"c", 1}}});
    EXPECT_TRUE(bounded(shown.back()));
    EXPECT_LE(shown.back().AsMap().size(), listed);
    EXPECT_EQ(shown.back()[first]["c"], 1);
    host.Do(UpdateTree{"r10/" + first, {{"i", nullptr}}});
    EXPECT_TRUE(bounded(shown.back()));
    EXPECT_EQ(shown.back().AsMap().size(), listed + 1);
    EXPECT_TRUE(bounded(Player().Do(ReadTree{"r10", lobby})));
    EXPECT_FALSE(carl.closed);
}

// A join to a room that lets nobody watch looks for an invitation in the joiner's conversation with each member
// present, most of which are not there. Each costs a unit at least, so that a room of thousands of members is no cheap
// way to keep the server busy; an invited player still joins it.
TEST_F(Cost, EachConversationThatAJoinLooksAtForAnInvitationIsPaidFor) {
    CreateRoom(carl, roomId, {{"h", RoomSettings{.spectators = false}.Pack()}});
    Value room = carl.Node(roomPath);
    for (int member = 0; member < 3'000; ++member) {
        room.EditMap()["u"].EditMap()[QString("0%1").arg(member, 27, 10, QChar('0'))] = ShortMap();
    }
    Seed("r10", roomId, ToStoredForm(room, clock.UtcNow()));
    // The start sends everybody home, so the host comes back.
    RawClient& host = Reconnect(carl);
    Join(host);
    RawClient& stranger = Player();
    RawClient& invited = Player();
    const Value invitation = ValueMap{
        {"content", roomId + "|ROOM|5"}, {"senderId", host.id}, {"sentAt", clock.UtcNow()}, {"type", "invite"}};
    host.Do(Set({"Chats", host.id + '_' + invited.id}, {{"messages", ValueList{invitation}}}));
    const auto join = [](const RawClient& player) { return UpdateTree{roomPath, {{"u/" + player.id, ShortMap()}}}; };

    Wait(20s);
    const int refused = InARow(stranger, join(stranger), 100);
    EXPECT_GE(refused, 1);
    EXPECT_LE(refused, 5);
    Wait(20s);
    EXPECT_FALSE(host.Node(roomPath)["u"].AsMap().Contains(stranger.id));
    const Reply joined = invited.Ask(join(invited));
    EXPECT_EQ(joined.error.code, None) << joined.error.message.toStdString();
}

TEST_F(Cost, AOneFieldWriteIntoALargeDocumentIsChargedAsItsRewrite) {
    // Were it charged by its own size, the allowance would pay for as many as a small document takes.
    const int small = WritesInARow(ann, 100);
    EXPECT_EQ(small, 100);
    const int large = WritesInARow(bob, 100);
    EXPECT_GE(large, 1);
    EXPECT_LE(large, 4);

    // Refused means not stored, and nobody else waits for it.
    EXPECT_EQ(Reconnect(bob).Fields(bob.document())["coins"], large);
    EXPECT_FALSE(bob.closed);
    EXPECT_EQ(ann.Try(OneField(ann, 0)), None);

    // Slowed down, not shut out.
    EXPECT_EQ(bob.Try(OneField(bob, 0)), TooManyRequests);
    Wait(5s);
    EXPECT_EQ(bob.Try(OneField(bob, 0)), None);
}

// A room is stored whole too, however little of it a write changes.
TEST_F(Cost, AOneKeyWriteIntoALargeRoomIsChargedAsItsRewrite) {
    CreateRoom(ann);
    const auto stepsInARow = [&](int most) {
        int written = 0;
        while (written < most && ann.Try(SetTree{"r10/" + roomId + "/c", written}) == None) ++written;
        return written;
    };
    EXPECT_EQ(stepsInARow(100), 100);
    Wait(20s);
    ann.Do(SetTree{"r10/" + roomId + "/i", QString(200'000, 'x')});
    Wait(20s);
    const int large = stepsInARow(100);
    EXPECT_GE(large, 1);
    EXPECT_LE(large, 60);
}

// A listen's first event carries the value as a reply does, and is paid for by its size in the same way, so that a
// listen costs what a read does.
TEST_F(Cost, AListensFirstEventIsPaidForByItsSizeAsAReplyIs) {
    CreateRoom(carl);
    Wait(20s);
    carl.Do(SetTree{roomPath + "/i", QString(200'000, 'x')});
    const std::vector<std::tuple<const char*, RawClient*, Operation, Operation>> errands = {
        {"a large document, by its owner", &bob, GetDocument{bob.document()}, ListenToDocument{bob.document()}},
        {"a large room", &ann, ReadTree{roomPath}, ListenToTree{roomPath}},
    };
    for (const auto& [name, reader, read, listen] : errands) {
        SCOPED_TRACE(name);
        Wait(20s);
        const int reads = InARow(*reader, read, 400);
        Wait(20s);
        const int listens = InARow(*reader, listen, 400);
        EXPECT_GE(listens, 1);
        EXPECT_LE(listens, reads + 1);
    }
}

// A usage event is a line on disk, and pays for the bytes that it stores there as a write does, besides its message.
TEST_F(Cost, AUsageEventPaysForTheBytesThatItStores) {
    const std::vector<std::pair<const char*, QString>> sources = {
        {"plain text", QString(15'000, 'x')},
        {"text that its line escapes six times over", QString(5'000, QChar(1))},
    };
    for (const auto& [name, source] : sources) {
        SCOPED_TRACE(name);
        QFile events(QDir(folder.path()).filePath("analytics.jsonl"));
        events.remove();
        Wait(20s);
        const LogEvent event{"disconnect", {{"source", source}}};
        const qint64 logged = InARow(ann, event, 2'000);
        ASSERT_TRUE(events.open(QIODevice::ReadOnly));
        const qint64 sent = logged * Encode(Request{1, event}).size();
        EXPECT_GE(logged, 1);
        EXPECT_LE(events.size() + sent, qint64(limits::allowance) * limits::bytesPerCost);
    }
}

// Bob's, Carl's and Dave's documents each hold 400,000 zeros: 0.4 MB stored, but 3.2 MB as sizes are counted, which
// is what loading them takes. Ann's is small.
class Dense : public testing::Test, protected Rig {
protected:
    void SetUp() override {
        for (RawClient* player : {bob, carl, dave}) {
            Wait(20s);
            player->Do(Update(player->document(), {{"x", ValueList(400'000, Value(0))}}));
        }
    }

    void ExpectPaidByWeight() {
        // Each write pays for going through the document, which is loaded once: 8 x 1,563 units by its weight, where
        // its stored bytes would make it 8 x 196.
        const auto eightInto = [](const RawClient& owner) {
            Commit eight;
            for (int write = 0; write < limits::writesPerDocument; ++write) {
                eight.writes.push_back(Update(owner.document(), {{"admin", true}}).writes[0]);
            }
            return eight;
        };
        Wait(20s);
        EXPECT_EQ(InARow(*ann, eightInto(*carl), 100), 1);
        Wait(20s);
        EXPECT_EQ(InARow(*ann, eightInto(*ann), 100), 100);

        // Two fit in one request, three do not.
        Commit refused = Update(bob->document(), {{"admin", true}});
        refused.writes.push_back(Update(carl->document(), {{"admin", true}}).writes[0]);
        Wait(20s);
        EXPECT_EQ(ann->Ask(refused).error.code, Denied);
        refused.writes.push_back(Update(dave->document(), {{"admin", true}}).writes[0]);
        Wait(20s);
        const Reply reply = ann->Ask(refused);
        EXPECT_EQ(reply.error.code, BadRequest);
        EXPECT_TRUE(reply.error.message.contains("more than 8 MiB")) << reply.error.message.toStdString();
    }

    RawClient* ann = &Player();
    RawClient* bob = &Player();
    RawClient* carl = &Player();
    RawClient* dave = &Player();
};

TEST_F(Dense, ADocumentOfSmallValuesIsPaidForAndBoundByItsWeightNotItsStoredBytes) { ExpectPaidByWeight(); }

// An older server kept no weights; this one weighs each document as it opens the file, and loses none.
TEST_F(Dense, AFileWrittenWithoutWeightsIsWeighedAsItOpens) {
    Stop();
    sqlite::Database(DatabasePath(options.dataDir), false).RunScript(R"(
            CREATE TABLE unweighed (
                collection TEXT, id TEXT, version INTEGER NOT NULL, fields BLOB NOT NULL, PRIMARY KEY (collection, id));
            INSERT INTO unweighed SELECT collection, id, version, fields FROM documents;
            DROP TABLE documents;
            ALTER TABLE unweighed RENAME TO documents;
            PRAGMA user_version = 3;
        )");
    Start();
    for (RawClient** player : {&ann, &bob, &carl, &dave}) *player = &Reconnect(**player);

    ExpectPaidByWeight();
    EXPECT_EQ(carl->Fields(carl->document())["x"].AsList().size(), 400'000U);
    carl->Do(Update(carl->document(), {{"coins", 3}}));
    Stop();
    EXPECT_EQ(OpenStore(options)->Version(), storeVersion);
    Start();
}

}  // namespace
}  // namespace tavlo::server
