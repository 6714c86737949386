/*
 * Runs a Service inside the test and talks to it through clients that encode real wire requests,
 * all on a clock that moves only when told to. A request goes from Post into the service, and what
 * the service sends comes back through Send, which sorts it into the client's replies, states and
 * pushes; Ask moves the clock until its reply is there. Stop and Start replace the service over
 * the same options, and the seeding methods write to the store between the two. The free functions
 * build commits and room updates, and play matches by letting the rules' robot choose each turn.
 */
#include "server/service/rig.h"

#include "core/game_rules.h"
#include "core/user.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "platform/wire/session.h"
#include "platform/wire/tree.h"
#include "rooms/match_results.h"
#include "rooms/room_node.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/indexes.h"
#include "server/operator.h"
#include "server/store/sqlite_store.h"

#include <set>

namespace tavlo::server {

using namespace std::chrono_literals;

// The service is handed this very object to send to, and Hello goes out at once, so a client can
// be made only between Start and Stop.
RawClient::RawClient(Rig& rig) : connection(rig.service->Connect(*this)), rig(rig) {
    Do(wire::Hello{.title = ProjectSelector(rig.options.title).productName()});
}

wire::RequestId RawClient::Post(wire::Operation operation) {
    rig.service->Receive(connection, wire::Encode(wire::Request{++lastId, std::move(operation)}));
    return lastId;
}

wire::Reply RawClient::Ask(wire::Operation operation) {
    const wire::RequestId request = Post(std::move(operation));
    // Without a reply this throws, so the lookup after it cannot miss.
    if (!rig.clock.AdvanceUntil([&] { return replies.contains(request); }, 1ms)) throw std::runtime_error("No answer");
    return replies.at(request);
}

// A refusal fails the test but does not stop it, and the reply's value is still returned. A test
// that expects a refusal goes through Ask instead.
Value RawClient::Do(wire::Operation operation) {
    const wire::Reply reply = Ask(std::move(operation));
    EXPECT_FALSE(reply.error) << reply.error.message.toStdString();
    return reply.value;
}

void RawClient::SignIn(wire::Operation how) {
    const Session session = ToSession(Do(std::move(how)));
    id = session.user.id;
    // A session that brings no token or device leaves the ones already held, which is what
    // Reconnect copies in before it resumes.
    if (!session.token.isEmpty()) token = session.token;
    if (!session.device.isEmpty()) device = session.device;
}

// A listener is known by the id of the request that opened it, which is still lastId here. The
// list returned goes on growing as later events arrive.
const ValueList& RawClient::Listen(wire::Operation operation) {
    Do(std::move(operation));
    return shown[lastId];
}

void RawClient::Send(const QByteArray& frame) {
    bytesReceived += frame.size();
    const wire::ServerMessage message = wire::DecodeServerMessage(frame);
    if (const auto* reply = std::get_if<wire::Reply>(&message)) replies[reply->id] = *reply;
    if (const auto* ended = std::get_if<wire::ListenerEnded>(&message)) endedListeners.push_back(ended->error);
    if (const auto* push = std::get_if<wire::Push>(&message)) pushes.push_back(push->data);
    // This goes by position in the variant: VoiceJoined and whatever is declared after it count as
    // voice, so the order of the alternatives matters.
    if (message.index() >= wire::ServerMessage(wire::VoiceJoined{}).index()) voice.push_back(message);
    if (const auto* event = std::get_if<wire::Event>(&message)) {
        ValueList& states = shown[event->listener];
        // An event holds only a patch against the state before it, so the last state is copied and
        // then patched. The list thus keeps every state whole: coins 5 followed by a patch to 6
        // leaves two entries, 5 and 6. The first patch applies to an empty Value.
        states.push_back(states.empty() ? Value() : states.back());
        ApplyPatch(states.back(), event->patch);
    }
}

std::unique_ptr<Store> Rig::Open() { return OpenStore(options); }

// The new service is built before the assignment drops an old one, so Stop has to come first or
// two would exist at once.
void Rig::Start() {
    service = std::make_unique<Service>(clock, worker, options, [this] { return Open(); });
}

// Closed clients stay in the list with their ids and tokens, but Wait no longer pings for them. To
// speak again, a player needs a new client from Reconnect.
void Rig::Stop() {
    service.reset();
    for (RawClient& client : clients) client.closed = true;
}

// The store is opened here only while no service runs, and released before the next one starts.
// Every client is closed by this, so seed first or reconnect afterwards.
void Rig::Seed(const QString& root, const QString& key, const Value& value) {
    Stop();
    std::unique_ptr<Store> store = Open();
    store->PutNode({root, key, ToStoredForm(value, clock.UtcNow())});
    store->Commit();
    store.reset();
    Start();
}

// Each given field replaces the stored one whole, maps included, and the other fields stay. A
// document without fields starts from an empty map. Like Seed, this closes every client.
void Rig::SeedFields(const DocumentPath& path, const ValueMap& fields) {
    Stop();
    std::unique_ptr<Store> store = Open();
    const StoredDocument before = store->GetDocument(path.collection, path.id);
    ValueMap after = before.fields.IsMap() ? before.fields.AsMap() : ValueMap();
    for (const auto& [field, value] : fields) after[field] = value;
    store->PutDocument(path.collection, path.id, {after, before.version + 1});
    const Title title(options.title);
    // Writing straight to the store leaves the index to be kept in step here. Old entries go
    // before new ones are added; the other way round, an entry common to both would be lost.
    for (const IndexEntry& entry : IndexEntriesOf(path, before.fields, title)) store->RemoveFromIndex(entry);
    for (const IndexEntry& entry : IndexEntriesOf(path, after, title)) store->AddToIndex(entry);
    store->Commit();
    store.reset();
    Start();
}

// The clock moves in steps of at most three seconds, with a ping from each open client before each
// step, so that a long wait does not make them fall silent. Ten seconds go as 3, 3, 3 and 1. A
// client whose pings are off sends nothing.
void Rig::Wait(Duration span) {
    const QByteArray ping = wire::Encode(wire::Request{wire::noReply, wire::Ping{}});
    for (const Duration end = clock.Now() + span; clock.Now() < end;) {
        for (const RawClient& client : clients) {
            if (client.pings && !client.closed) service->Receive(client.connection, ping);
        }
        clock.Advance(std::min<Duration>(3s, end - clock.Now()));
    }
}

RawClient& Rig::Player() {
    RawClient& player = Visitor();
    player.SignIn();
    return player;
}

RawClient& Rig::Administrator() {
    RawClient& player = Player();
    MakeAdministrator(options.dataDir, player.id);
    // The standing is granted through the data directory and not by a request, so the running
    // service gets two seconds to take it up.
    Wait(2s);
    return player;
}

RawClient& Rig::Reconnect(const RawClient& client) {
    RawClient& again = Visitor();
    again.token = client.token;
    again.device = client.device;
    again.SignIn(wire::Resume{client.token});
    return again;
}

using Kind = DocumentWrite::Kind;

wire::Commit Update(const DocumentPath& path, ValueMap fields) { return {{{Kind::Update, path, std::move(fields)}}}; }
wire::Commit Set(const DocumentPath& path, ValueMap fields) { return {{{Kind::Set, path, std::move(fields)}}}; }
wire::Commit Merge(const DocumentPath& path, ValueMap fields) { return {{{Kind::Merge, path, std::move(fields)}}}; }
wire::Commit Delete(const DocumentPath& path) { return {{{Kind::Delete, path}}}; }

// On equal keys the second map wins, and a nested map is replaced, not merged.
ValueMap With(ValueMap map, const ValueMap& more) {
    for (const auto& [key, value] : more) map[key] = value;
    return map;
}

ValueMap ShortMap(const QString& handle) { return {{"h", handle}, {"a", 1}, {"p", 0}, {"s", 20}}; }

// Keys such as "p/0" are paths, as UpdateTree takes them. The host holds seat 0, seat 1 is empty
// and robots hold the other two.
ValueMap NewRoom(const QString& hostId, Project title) {
    return {{"o", hostId.left(10) + "ROOM"},
            {"g", RulesOf(title).PackMatchSettings(0, DefaultOf)},
            {"h", 1776},
            {"c", 1},
            {"k", 0},
            {"m", 0},
            {"q", 7},
            {"t", Value::ServerTime()},
            {"u", ValueMap{{hostId, ShortMap()}}},
            {"p/0", hostId},
            {"p/1", ""},
            {"p/2", "robot"},
            {"p/3", "robot"},
            {"0/0", "deal"},
            {"s/0", 0}};
}

void CreateRoom(RawClient& host, const QString& id, const ValueMap& more) {
    host.Do(wire::SetTree{"s/" + host.id, id});
    host.Do(wire::UpdateTree{"r10/" + id, With(NewRoom(host.id, host.Host().options.title), more)});
}

void Join(RawClient& player, std::optional<int> seat, const QString& id) {
    ValueMap update{{"u/" + player.id, ShortMap()}, {"t", Value::ServerTime()}};
    if (seat) update["p/" + QString::number(*seat)] = player.id;
    // Registered before the node is set, so that a connection lost in between leaves no node
    // behind.
    player.Do(wire::SetOnDisconnect{"s/" + player.id, {}});
    player.Do(wire::SetTree{"s/" + player.id, id});
    player.Do(wire::UpdateTree{"r10/" + id, update});
}

wire::UpdateTree InRoom(ValueMap updates) { return {roomPath, std::move(updates)}; }

wire::UpdateTree StartMatch() { return InRoom({{"k", 2}, {"m", 1}, {"q", 100}}); }

wire::UpdateTree FinishMatch() {
    return InRoom({{"0", 987},
                   {"l", ValueMap{{"1", 5}}},
                   {"1/0", "deal"},
                   {"s/1", 1},
                   {"i", nullptr},
                   {"k", 1},
                   {"q", 100},
                   {"p/0", ""},
                   {"p/1", ""},
                   {"p/2", ""},
                   {"p/3", ""}});
}

// The settings come from the same rules that deal, and the "deal" text is taken out before they
// see the node. The seed decides the cards.
ValueMap RealDeal(const GameRules& rules, std::uint64_t seed) {
    ValueMap node = NewRoom("someone's id");
    node.Erase("0/0");
    node["g"] = rules.FourSeatSettings();
    Random random(seed);
    return {{"g", node["g"]}, {"0/0", rules.StartFirstRound(node, random).ToValue()}};
}

wire::UpdateTree StartTable(RawClient& writer, const GameRules& rules, const QString& id) {
    Random random(1);
    const Value stored = writer.Node("r10/" + id);
    ValueMap update{
        {"k", 2}, {"m", 1}, {"q", 100}, {"0/0", rules.StartFirstRound(ToDeliveredForm(stored), random).ToValue()}};
    // Seats reserved for the writer are taken in the same update that starts the match. The update
    // is only returned; the caller sends it.
    for (const auto& [seat, reserved] : EntriesOf(stored["v"])) {
        if (reserved["i"] == writer.id) update["p/" + seat] = writer.id;
    }
    return {"r10/" + id, update};
}

// Plays a whole match without the server, with the robot choosing for every seat, people's too.
// The match is rebuilt from the node before each turn, so a turn builds only on what earlier
// updates wrote. The room must already hold a deal.
PlayedMatch PlayOut(const GameRules& rules, const Value& room, std::uint64_t seed) {
    Random random(seed);
    PlayedMatch played;
    ValueMap node = ToDeliveredForm(room).AsMap();
    const MatchPtr first = rules.CreateMatch(node);
    // byoyomi is in milliseconds and addedTime in seconds: 20000 and 5 make 25 seconds.
    played.turnTime = Seconds(first->byoyomi / 1000.0 + first->addedTime);
    for (bool over = false; !over;) {
        const MatchPtr match = rules.CreateMatch(node);
        Turn turn = rules.RobotTurn(*match, {}, random);
        const Seat seat = match->turn;
        Move move{turn.actions};
        if (turn.after->RoundOver()) {
            const Match& now = *turn.after;
            move.handEnd = HandEnd{now.CreateSummary(), rules.StartRound(now, random), now.Over(true)};
            over = move.handEnd->endsMatch;
        }
        ValueMap update = MoveFields(*match, move);
        if (over) {
            // The finished match is read from the node with the last move in it, and the fields
            // drawn from it join that same update, so the end arrives in one write.
            played.finished = rules.CreateMatch(DeepUpdate(node, update));
            for (const auto& [key, value] : FinishFields(*played.finished)) update[key] = value;
        }
        node = DeepUpdate(std::move(node), update);
        played.turns.push_back({std::move(update), seat});
    }
    return played;
}

void LetTheTurnTimeRunOut(Rig& rig, const GameRules& rules, const Value& room) {
    const MatchPtr match = rules.CreateMatch(ToDeliveredForm(room));
    rig.Wait(Seconds(match->byoyomi / 1000.0 + match->addedTime) + 1s);
}

namespace {

// Who sits where in the room, as the game notes it beside a hand in the match's history.
ValueMap SeatsAsNoted(const Value& room) {
    ValueMap seats;
    for (int seat = 0; seat < seatCount; ++seat) {
        const QString holder = TextOf(room["p"][QString::number(seat)]);
        // The key is made for every seat, so one that is empty, or whose holder is not under "u",
        // is noted with an empty Value.
        Value& noted = seats[QString::number(seat)];
        if (holder == "robot") noted = With(robotProfile().ShortDict(), {{"i", holder}});
        if (const Value& entry = room["u"][holder]; entry.IsMap()) noted = With(entry.AsMap(), {{"i", holder}});
    }
    return seats;
}

}  // namespace

// The writer sends every turn, whoever's seat it is. The result is the room as it stood just
// before the write that closes the hand, with the history added, or an empty map if no turn closes
// one.
ValueMap PlayTheFirstHand(RawClient& writer, const GameRules& rules, const QString& id) {
    const Value room = writer.Node("r10/" + id);
    ValueList actions = ToDeliveredForm(room)["0"].AsList();
    for (const PlayedMatch::Write& turn : PlayOut(rules, room).turns) {
        const bool ends = turn.update.Contains("l");
        const Value seen = ends ? writer.Node("r10/" + id) : Value();
        writer.Do(wire::UpdateTree{"r10/" + id, turn.update});
        // Ordered by number, since as text "10" would come before "9". The index is the last part
        // of the path, so both "0/12" and a bare "12" give 12.
        std::map<int, Value> played;
        for (const auto& [path, action] : ends ? turn.update.At("l").AsMap() : turn.update)
            played[path.section('/', -1).toInt()] = action;
        for (const auto& [index, action] : played) actions.push_back(action);
        if (!ends) continue;
        const ValueMap history{{"0", actions},
                               {"h0", turn.update.At("0")},
                               {"s0", ValueMap{{"0", SeatsAsNoted(room)}}},
                               {"c", std::ssize(actions)}};
        return With(ToDeliveredForm(seen).AsMap(),
                    {{"history", history}, {"privateIds", ValueList{writer.id}}, {"id", id + "1"}});
    }
    return {};
}

// Sends every turn but the last, which is returned unsent so that the caller can send it and look
// at the answer. The turns are worked out from the room as first read, so nobody else may play in
// it meanwhile.
wire::UpdateTree PlayToTheEnd(RawClient& writer, const GameRules& rules, const QString& id, std::uint64_t seed) {
    const QString path = "r10/" + id;
    const Value room = writer.Node(path);
    const PlayedMatch played = PlayOut(rules, room, seed);
    const auto holderOf = [&](Seat seat) { return TextOf(room["p"][QString::number(seat.Index())]); };
    const auto isHuman = [](const QString& holder) { return !holder.trimmed().isEmpty() && holder != "robot"; };
    const auto playerOf = [&](Seat seat) -> RawClient* {
        for (RawClient& client : writer.Host().clients) {
            // The isHuman check keeps an empty seat from matching a visitor who has not signed in
            // and has no id. Closed clients are passed over, so a reconnected player is found by
            // his new one.
            if (isHuman(holderOf(seat)) && client.id == holderOf(seat) && !client.closed) return &client;
        }
        return nullptr;
    };
    // A human who is not one of the rig's players, but in the room, is waited for once, and then played for as the
    // game does: flagged inactive. One who has left the room is played for at once, as an empty seat.
    std::set<int> flagged;
    for (const auto& [seat, flag] : EntriesOf(room["i"])) flagged.insert(seat.toInt());
    for (std::size_t turn = 0; turn + 1 < played.turns.size(); ++turn) {
        const auto& [update, seat] = played.turns[turn];
        RawClient* player = playerOf(seat);
        ValueMap write = update;
        // The insert stands last, so a seat is flagged only when the other conditions hold, and it
        // succeeds only once. An absent player in seat 2 costs one wait and an "i/2"; his later
        // turns are written at once.
        if (!player && isHuman(holderOf(seat)) && room["u"].AsMap().Contains(holderOf(seat)) &&
            flagged.insert(seat.Index()).second) {
            writer.Host().Wait(played.turnTime + 1s);
            write["i/" + QString::number(seat.Index())] = true;
        }
        (player ? *player : writer).Do(wire::UpdateTree{path, write});
    }
    const PlayedMatch::Write& last = played.turns.back();
    // The caller sends this turn as the writer, so the wait is needed even when the seat's holder
    // is a connected player of the rig.
    if (isHuman(holderOf(last.seat)) && holderOf(last.seat) != writer.id &&
        room["u"].AsMap().Contains(holderOf(last.seat)) && !flagged.contains(last.seat.Index())) {
        writer.Host().Wait(played.turnTime + 1s);
    }
    return {path, last.update};
}

}  // namespace tavlo::server
