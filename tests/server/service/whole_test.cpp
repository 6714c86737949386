#include <gtest/gtest.h>

#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "platform/base/virtual_clock.h"
#include "server/harness/forwarding_store.h"
#include "server/operator.h"
#include "server/service/rig.h"
#include "server/store/sqlite_store.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// How a step of a request goes wrong once others of it have written: a rule refuses it, the store fails, or the store
// fails so badly that it loses the whole transaction with the write.
enum class Fault { Refusal, Failure, Loss };

// Which of the request's writes goes wrong: its first, one in the middle, its last, or the first that the server's own
// count of a finished match makes.
enum class Point { First, Middle, Last, Count };

// One write that the store is asked for: what it writes ("node", "document" and so on) and where.
struct Written {
    QString what;
    QString where;
};

// What the store has been asked to write since it was armed, and which of those writes goes wrong.
struct Breaker {
    bool armed = false;
    std::size_t breaking = 0;  // the number of the write, from 1; none for 0
    Fault fault = Fault::Failure;
    bool broke = false;
    std::vector<Written> written;

    void Note(const QString& what, const QString& where) {
        if (!armed) return;
        written.push_back({what, where});
        if (written.size() != breaking) return;
        broke = true;
        if (fault == Fault::Refusal) throw Refusal(Denied, "A later step of the request refuses it");
        throw StoreError("The disk turned the write down");
    }
};

// The store as it is, but for the write that the breaker picks.
class BreakingStore final : public ForwardingStore {
public:
    BreakingStore(std::unique_ptr<Store> store, Breaker& breaker)
        : ForwardingStore(std::move(store)), breaker(breaker) {}

    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        Note("document", collection + '/' + id);
        ForwardingStore::PutDocument(collection, id, document);
    }
    void AddToIndex(const IndexEntry& entry) override {
        Note("index", entry.index);
        ForwardingStore::AddToIndex(entry);
    }
    void RemoveFromIndex(const IndexEntry& entry) override {
        Note("index", entry.index);
        ForwardingStore::RemoveFromIndex(entry);
    }
    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        Note("sequence", userId);
        ForwardingStore::PutSequence(userId, origin, sequence);
    }
    void PutNode(const StoredNode& node) override {
        Note("node", node.root + '/' + node.key);
        ForwardingStore::PutNode(node);
    }
    void PutAccount(const Account& account) override {
        Note("account", account.id);
        ForwardingStore::PutAccount(account);
    }
    void AddToken(const QByteArray& tokenHash, const QString& userId) override {
        Note("token", userId);
        ForwardingStore::AddToken(tokenHash, userId);
    }

    // What it holds of the tree, the server's own nodes too.
    std::map<QString, Value> Nodes() {
        std::map<QString, Value> nodes;
        for (const auto& [root, key, value] : LoadNodes()) nodes[root + '/' + key] = value;
        return nodes;
    }

private:
    void Note(const QString& what, const QString& where) {
        try {
            breaker.Note(what, where);
        } catch (const StoreError&) {
            if (breaker.fault == Fault::Loss) Inner().Rollback();
            throw;
        }
    }

    Breaker& breaker;
};

class BreakingRig : public Rig {
public:
    BreakingRig() {
        Stop();
        Start();
    }

    std::unique_ptr<Store> Open() override {
        auto opened = std::make_unique<BreakingStore>(Rig::Open(), breaker);
        store = opened.get();
        return opened;
    }

    // Carl's writes just ahead of and behind the writer's request, which the breaker breaks as it is told; all three
    // are answered when this returns.
    struct Around {
        RequestId ahead;
        RequestId broken;
        RequestId behind;
    };
    Around PostBetween(RawClient& carl, const Commit& earn, RawClient& writer, const Operation& request,
                       Breaker armed) {
        const RequestId ahead = carl.Post(earn);
        breaker = std::move(armed);
        const RequestId broken = writer.Post(request);
        breaker.armed = false;
        const RequestId behind = carl.Post(earn);
        EXPECT_TRUE(
            clock.AdvanceUntil([&] { return carl.replies.contains(behind) && writer.replies.contains(broken); }, 1ms));
        return {ahead, broken, behind};
    }

    Breaker breaker;
    BreakingStore* store = nullptr;
};

// A document or a node that a request changes, read and listened to as a client does.
struct Place {
    std::optional<DocumentPath> document;
    QString node;

    Operation Read() const { return document ? Operation(GetDocument{*document}) : Operation(ReadTree{node}); }
    Operation Listen() const {
        return document ? Operation(ListenToDocument{*document}) : Operation(ListenToTree{node});
    }
};

// This year's leaderboards, as the server keeps them from the commits of players' profiles.
const Place boards{DocumentPath{"Leaderboards", "2025"}};

// A request as a scene has it made, what it changes, and what it does when it is served whole.
struct Scene {
    RawClient* writer = nullptr;
    Operation request;
    std::vector<Place> places;
    std::function<void()> servedWhole;
};

const GameRules& rules = RulesOf(Project::Zamrok);

ValueMap RequestBy(const RawClient& writer) {
    return {{"otherID", writer.id},
            {"username", nameless},
            {"avatar", 1},
            {"timeSent", VirtualClock::defaultStart},
            {"p", 0},
            {"s", 0}};
}

// Ann hosts a quick hand at an open table in seat 0, with Bob in seat 1 and robots in the others, and both listen to
// their room as the game does.
void SeatAnnAndBob(RawClient& ann, RawClient& bob) {
    CreateRoom(ann, roomId, With(RealDeal(rules), {{"h", RoomSettings{.quickHand = true}.Pack()}}));
    Join(bob, 1);
}

// Bob's move ends the match.
Scene Finish(Rig& rig, RawClient& ann, RawClient& bob) {
    SeatAnnAndBob(ann, bob);
    ann.Do(StartMatch());
    const UpdateTree finish = PlayToTheEnd(bob, rules);
    rig.Wait(20s);
    return {&bob,
            finish,
            {{.node = roomPath}, {ann.document()}, {bob.document()}, {DocumentPath{"Histories", roomId + "1"}}},
            [&ann, &bob] {
                for (RawClient* player : {&ann, &bob}) EXPECT_EQ(ann.Fields(player->document())["totalMatches"], 1);
                EXPECT_EQ(ann.Fields({"Histories", roomId + "1"})["privateIds"].AsList().size(), 2u);
            }};
}

// Every kind of request that writes, each in a scene of its own, with the places that it changes.
Scene Stage(Rig& rig, const QString& kind) {
    if (kind == "DocumentSet") {
        RawClient& ann = rig.Player();
        const Value fields = ann.Fields(ann.document());
        return {&ann,
                Set(ann.document(), With(fields.AsMap(), {{"handle", "Ann"}, {"handleLower", "ann"}, {"stars", 5}})),
                {{ann.document()}, boards},
                [&ann] { EXPECT_EQ(ann.Fields(ann.document())["handle"], "Ann"); }};
    }
    if (kind == "DocumentUpdate") {
        RawClient& ann = rig.Player();
        return {&ann,
                Update(ann.document(),
                       {{"coins", Value::Increment(5)}, {"handle", "Ann"}, {"handleLower", "ann"}, {"stars", 5}}),
                {{ann.document()}, boards},
                [&ann] { EXPECT_EQ(ann.Fields(ann.document())["coins"], 5); }};
    }
    // Numbered, as a client's kept updates are: applied exactly once.
    if (kind == "Batch") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        Commit batch = Update(ann.document(), {{"coins", Value::Increment(5)}});
        batch.writes.push_back(
            Update(bob.document(), {{"friendRequests", Value::ArrayUnion({RequestBy(ann)})}}).writes[0]);
        batch.writes.push_back(Update(ann.document(), {{"bio", "hello"}}).writes[0]);
        batch.origin = "phone";
        batch.sequence = 1;
        return {&ann, batch, {{ann.document()}, {bob.document()}}, [&ann, &bob, batch] {
                    ann.Do(batch);
                    EXPECT_EQ(ann.Fields(ann.document())["coins"], 5);
                    EXPECT_EQ(bob.Fields(bob.document())["friendRequests"].AsList().size(), 1u);
                }};
    }
    if (kind == "Transaction") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        const std::int64_t version = ann.Do(GetDocument{ann.document()})["version"].AsInteger();
        Commit transaction = Update(ann.document(), {{"coins", Value::Increment(5)}});
        transaction.writes.push_back(
            Update(bob.document(), {{"friendRequests", Value::ArrayUnion({RequestBy(ann)})}}).writes[0]);
        transaction.preconditions.push_back({ann.document(), version});
        return {&ann, transaction, {{ann.document()}, {bob.document()}}, [&ann] {
                    EXPECT_EQ(ann.Fields(ann.document())["coins"], 5);
                }};
    }
    // Leaving the table: the server takes Ann out of her room and frees her seat.
    if (kind == "TreeSet") {
        RawClient& ann = rig.Player();
        CreateRoom(ann);
        return {&ann, SetTree{"s/" + ann.id, {}}, {{.node = "s/" + ann.id}, {.node = roomPath}}, [&ann] {
                    EXPECT_EQ(ann.Node(roomPath + "/p/0"), "");
                }};
    }
    // Ann tells her table that she has just gone into its voice, which she may do once for the join, and then types
    // at another of her tables.
    if (kind == "VoiceNotice") {
        RawClient& ann = rig.Player();
        const QString other = "Table01234";
        CreateRoom(ann, other);
        CreateRoom(ann);
        ann.Do(UpdateTree{"r10/" + other, {{"u/" + ann.id, ShortMap()}, {"t", Value::ServerTime()}}});
        ann.Do(JoinVoice{roomId});
        constexpr std::int64_t typingUnseated = 4 * 4 + 1;
        const UpdateTree told{"c10", {{roomId, "v" + ann.id}, {other, typingUnseated}}};
        return {&ann, told, {{.node = "c10/" + roomId}, {.node = "c10/" + other}}, [&ann] {
                    EXPECT_EQ(ann.Node("c10/" + roomId), "v" + ann.id);
                }};
    }
    // A move in a running match, which the server notes beside the room.
    if (kind == "Move") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        SeatAnnAndBob(ann, bob);
        ann.Do(StartMatch());
        const PlayedMatch::Write first = PlayOut(rules, ann.Node(roomPath)).turns.front();
        RawClient& mover = first.seat == Seat(1) ? bob : ann;
        return {&mover, InRoom(first.update), {{.node = roomPath}}, [&ann, before = ann.Node(roomPath)] {
                    EXPECT_NE(ann.Node(roomPath), before);
                }};
    }
    // Bob is at Ann's table and at his own.
    if (kind == "MultiPath") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        const QString other = "Other01234";
        CreateRoom(ann);
        Join(bob, 1);
        CreateRoom(bob, other);
        bob.Do(InRoom({{"u/" + bob.id, ShortMap()}, {"t", Value::ServerTime()}}));
        const UpdateTree both{"r10", {{roomId + "/c", 2}, {other + "/c", 3}, {roomId + "/t", Value::ServerTime()}}};
        return {&bob, both, {{.node = roomPath}, {.node = "r10/" + other}}, [&bob, other] {
                    EXPECT_EQ(bob.Node(roomPath + "/c"), 2);
                    EXPECT_EQ(bob.Node("r10/" + other + "/c"), 3);
                }};
    }
    // Dee takes the seat that Bob left in a running match, which the server notes beside the room.
    if (kind == "Join") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        RawClient& dee = rig.Player();
        SeatAnnAndBob(ann, bob);
        ann.Do(StartMatch());
        bob.Do(InRoom({{"p/1", ""}}));
        dee.Do(SetOnDisconnect{"s/" + dee.id, {}});
        dee.Do(SetTree{"s/" + dee.id, roomId});
        return {&dee,
                InRoom({{"u/" + dee.id, ShortMap()}, {"p/1", dee.id}, {"t", Value::ServerTime()}}),
                {{.node = roomPath}},
                [&dee] { EXPECT_EQ(dee.Node(roomPath + "/p/1"), dee.id); }};
    }
    if (kind == "Finish") {
        RawClient& ann = rig.Player();
        return Finish(rig, ann, rig.Player());
    }
    // Bob saw the match end at Ann's open table, which offers him to rate her once.
    if (kind == "Rating") {
        RawClient& ann = rig.Player();
        RawClient& bob = rig.Player();
        bob.Do(Finish(rig, ann, bob).request);
        const Commit rating =
            Update(ann.document(), {{"ratingSum", Value::Increment(4)}, {"ratingNumber", Value::Increment(1)}});
        return {&bob, rating, {{ann.document()}}, [&bob, rating, id = ann.id] {
                    EXPECT_EQ(bob.Fields({"Users", id})["ratingSum"], 4);
                    EXPECT_EQ(bob.Try(rating), Denied) << "once for each match";
                }};
    }
    // Ann plays out a cup's only table, against robots; its end decides the cup.
    if (kind == "TournamentResult") {
        const QString cup = CreateTournament(
            rig.options.dataDir, {.name = "Cup", .places = 4, .coins = 70, .stars = 9, .registration = 1, .round = 4});
        rig.Wait(2s);
        RawClient& ann = rig.Player();
        ann.Do(UpdateTree{"t10/" + cup, {{"u/" + ann.id, With(ShortMap(), {{"k", ann.id}})}, {"c", 1}}});
        rig.Wait(1min);
        const QString table = bracket::RoomId(cup, 0, 0);
        Join(ann, {}, table);
        ann.Do(StartTable(ann, rules, table));
        const UpdateTree finish = PlayToTheEnd(ann, rules, table);
        return {&ann,
                finish,
                {{.node = "t10/" + cup},
                 {.node = "r10/" + table},
                 {ann.document()},
                 {DocumentPath{"Histories", table + "1"}}},
                [&ann, cup, table] {
                    EXPECT_FALSE(ann.Node("t10/" + cup + "/0/" + table + "/r").IsNull());
                    EXPECT_EQ(ann.Fields(ann.document())["totalMatches"], 1);
                }};
    }
    ADD_FAILURE() << "No such scene " << kind.toStdString();
    return {};
}

// The number of the write that goes wrong, from those that the request makes when it is served whole.
std::size_t Breaking(const std::vector<Written>& written, Point point) {
    switch (point) {
        case Point::First: return 1;
        case Point::Middle: return written.size() / 2 + 1;
        case Point::Last: return written.size();
        case Point::Count: break;
    }
    const auto counted = std::ranges::find_if(
        written, [](const Written& write) { return write.what == "document" && write.where.startsWith("Users/"); });
    return counted == written.end() ? 0 : counted - written.begin() + 1;
}

struct Case {
    const char* kind;
    Point point;
    Fault fault;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    static const char* const points[] = {"First", "Middle", "Last", "Count"};
    return std::string(info.param.kind) + "At" + points[static_cast<int>(info.param.point)] + "Write" +
           (info.param.fault == Fault::Refusal ? "Refused" : "Failed");
}

// Every place as the reader reads it. The boards are stamped with the time of every read.
std::vector<Value> Read(RawClient& reader, const std::vector<Place>& places) {
    std::vector<Value> read;
    for (const Place& place : places) {
        Value value = reader.Do(place.Read());
        if (place.document == boards.document) value.EditMap()["fields"].EditMap().Erase("time");
        read.push_back(std::move(value));
    }
    return read;
}

class Whole : public testing::TestWithParam<Case>, protected BreakingRig {
protected:
    // Learns which writes the request makes, served whole in a service of its own.
    static std::vector<Written> WritesOf(const QString& kind) {
        BreakingRig rig;
        const Scene scene = Stage(rig, kind);
        rig.breaker.armed = true;
        scene.writer->Do(scene.request);
        return rig.breaker.written;
    }
};

// Carl writes his own profile just before the request and just after it, in the same commit. The request's write that
// goes wrong takes the whole request with it, in the store and in memory, and nobody hears of any of it, while Carl's
// two writes are stored and heard of. Served again, the request does what it does exactly once.
TEST_P(Whole, ARequestThatGoesWrongAtAnyStepLeavesNothingAndTheRestOfItsGroupStays) {
    const auto& [kind, point, fault] = GetParam();
    const std::vector<Written> written = WritesOf(kind);
    ASSERT_GE(written.size(), 2u) << "a write goes wrong after another of the request's";
    const std::size_t breaking = Breaking(written, point);
    ASSERT_GT(breaking, point == Point::First ? 0u : 1u);

    RawClient& carl = Player();
    const ValueList& carlHeard = carl.Listen(ListenToDocument{carl.document()});
    const Scene scene = Stage(*this, kind);
    RawClient& writer = *scene.writer;
    std::vector<const ValueList*> heard;
    for (const Place& place : scene.places) {
        if (place.document != boards.document) heard.push_back(&writer.Listen(place.Listen()));
    }
    std::vector<std::size_t> heardBefore;
    for (const ValueList* events : heard) heardBefore.push_back(events->size());
    const std::vector<Value> before = Read(writer, scene.places);
    const std::map<QString, Value> storedBefore = store->Nodes();

    const Commit earn = Update(carl.document(), {{"coins", Value::Increment(1)}});
    const auto [ahead, refused, behind] =
        PostBetween(carl, earn, writer, scene.request, {.armed = true, .breaking = breaking, .fault = fault});
    ASSERT_TRUE(carl.replies.contains(behind) && writer.replies.contains(refused));

    EXPECT_TRUE(breaker.broke);
    EXPECT_EQ(writer.replies.at(refused).error.code, fault == Fault::Refusal ? Denied : Storage);
    EXPECT_EQ(carl.replies.at(ahead).error.code, None);
    EXPECT_EQ(carl.replies.at(behind).error.code, None);
    ASSERT_GE(carlHeard.size(), 2u);
    EXPECT_EQ(carlHeard.back()["coins"], 2);
    EXPECT_EQ(carlHeard[carlHeard.size() - 2]["coins"], 1) << "each of Carl's writes is heard of";

    for (std::size_t place = 0; place < heard.size(); ++place) {
        EXPECT_EQ(heard[place]->size(), heardBefore[place]) << "place " << place << " was heard of";
    }
    Wait(6s);  // for the boards that readers share to be made again
    EXPECT_EQ(Read(writer, scene.places), before);
    EXPECT_EQ(store->Nodes(), storedBefore) << "the server's own nodes are as they were";

    writer.Do(scene.request);
    scene.servedWhole();
}

// A refusal at the first write is one before anything is written, as the rules make every day.
std::vector<Case> Cases() {
    const char* const kinds[] = {
        "DocumentSet", "DocumentUpdate", "Batch",  "Transaction", "TreeSet",          "Move",
        "MultiPath",   "Join",           "Finish", "Rating",      "TournamentResult", "VoiceNotice"};
    std::vector<Case> cases;
    for (const char* kind : kinds) {
        const bool counts = QString(kind) == "Finish" || QString(kind) == "TournamentResult";
        cases.push_back({kind, Point::First, Fault::Failure});
        for (const Point point : {Point::Middle, Point::Last, Point::Count}) {
            if (point == Point::Count && !counts) continue;
            for (const Fault fault : {Fault::Refusal, Fault::Failure}) cases.push_back({kind, point, fault});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Server, Whole, testing::ValuesIn(Cases()), NameOf);

class LostGroup : public testing::Test, protected BreakingRig {};

// Where the store loses the whole transaction with a write of the finish, nothing of the group can stand: Carl's write
// ahead of the finish is undone too, and he hears so, while his write behind it is stored in a group of its own.
TEST_F(LostGroup, AStoreThatLosesTheTransactionUndoesTheWholeGroup) {
    RawClient& carl = Player();
    const ValueList& carlHeard = carl.Listen(ListenToDocument{carl.document()});
    const Scene scene = Stage(*this, "Finish");
    RawClient& writer = *scene.writer;
    const std::vector<Value> before = Read(writer, scene.places);
    const std::map<QString, Value> storedBefore = store->Nodes();

    const Commit earn = Update(carl.document(), {{"coins", Value::Increment(1)}});
    const auto [ahead, refused, behind] =
        PostBetween(carl, earn, writer, scene.request, {.armed = true, .breaking = 3, .fault = Fault::Loss});
    ASSERT_TRUE(carl.replies.contains(behind) && writer.replies.contains(refused));

    EXPECT_TRUE(breaker.broke);
    EXPECT_EQ(writer.replies.at(refused).error.code, Storage);
    EXPECT_EQ(carl.replies.at(ahead).error.code, Storage);
    EXPECT_EQ(carl.replies.at(behind).error.code, None);
    EXPECT_EQ(carlHeard.back()["coins"], 1);
    EXPECT_EQ(carl.Fields(carl.document())["coins"], 1);
    EXPECT_EQ(Read(writer, scene.places), before);
    EXPECT_EQ(store->Nodes(), storedBefore);

    writer.Do(scene.request);
    scene.servedWhole();
}

}  // namespace
}  // namespace tavlo::server
