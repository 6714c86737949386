#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>

#include "core/game_rules.h"
#include "platform/base/virtual_clock.h"
#include "platform/wire/messages.h"
#include "server/service.h"
#include "support/printers.h"

namespace tavlo {
inline void PrintTo(ErrorCode code, std::ostream* out) { *out << "code " << static_cast<int>(code); }
}  // namespace tavlo

namespace tavlo::server {

class Rig;

// A client that speaks the protocol bare, and so can ask for what the game never would.
class RawClient : public Peer {
public:
    explicit RawClient(Rig& rig);

    // Sends without letting time pass, so that several requests meet in one commit.
    wire::RequestId Post(wire::Operation operation);
    wire::Reply Ask(wire::Operation operation);
    ErrorCode Try(wire::Operation operation) { return Ask(std::move(operation)).error.code; }
    // Expects success.
    Value Do(wire::Operation operation);
    void SignIn(wire::Operation how = wire::SignInAnonymously{});

    Value Fields(const DocumentPath& path) { return Do(wire::GetDocument{path})["fields"]; }
    Value Node(const QString& path) { return Do(wire::ReadTree{path}); }
    // Every state that a listener has been shown.
    const ValueList& Listen(wire::Operation operation);
    DocumentPath document() const { return {"Users", id}; }
    Rig& Host() const { return rig; }

    void Send(const QByteArray& frame) override;
    void Close() override { closed = true; }

    ConnectionId connection;
    QString id;
    QString token;
    // The proof of the last sign-in that gave one, as the game keeps it.
    QString device;
    bool closed = false;
    bool pings = true;
    qsizetype bytesReceived = 0;
    std::map<wire::RequestId, wire::Reply> replies;
    std::map<wire::RequestId, ValueList> shown;
    std::vector<Error> endedListeners;
    std::vector<ValueMap> pushes;
    // Who joined and left the voice channel, and what was heard there.
    std::vector<wire::ServerMessage> voice;

private:
    Rig& rig;
    wire::RequestId lastId = 0;
};

// The service on virtual time, in a folder of its own.
class Rig {
public:
    explicit Rig(Project title = Project::Zamrok) : options{.title = title, .dataDir = folder.path(), .hasty = true} {
        Start();
    }
    virtual ~Rig() = default;

    void Start();
    void Stop();
    // Restarts the service with this node in its tree, as only the server could have put it there.
    void Seed(const QString& root, const QString& key, const Value& value);
    // Restarts the service with these fields in the document, as an older version, the operator or the server's count
    // of matches may have left them; where there is none, with these fields alone.
    void SeedFields(const DocumentPath& path, const ValueMap& fields);
    // Lets time pass while the clients keep their links alive.
    void Wait(Duration span);

    RawClient& Visitor() { return clients.emplace_back(*this); }
    RawClient& Player();
    RawClient& Administrator();
    // A new connection of the same device.
    RawClient& Reconnect(const RawClient& client);

    // The store that the service runs on.
    virtual std::unique_ptr<Store> Open();

    QTemporaryDir folder;
    Options options;
    VirtualClock clock;
    InlineWorker worker{clock};
    std::deque<RawClient> clients;
    std::unique_ptr<Service> service;
};

// What the game writes.

inline const QString roomId = "Room012345";
inline const QString roomPath = "r10/" + roomId;

wire::Commit Update(const DocumentPath& path, ValueMap fields);
wire::Commit Set(const DocumentPath& path, ValueMap fields);
wire::Commit Merge(const DocumentPath& path, ValueMap fields);
wire::Commit Delete(const DocumentPath& path);
ValueMap With(ValueMap map, const ValueMap& more);
// What every game calls a player who has not chosen a handle yet, as the rig's players have not.
inline const QString nameless = QStringLiteral("Unknown");
// A player's own short map, as the game writes it where others read it; the rig's players have no marks.
ValueMap ShortMap(const QString& handle = nameless);
// The match settings are the title's defaults.
ValueMap NewRoom(const QString& hostId, Project title = Project::Zamrok);
void CreateRoom(RawClient& host, const QString& id = roomId, const ValueMap& more = {});
// Without a seat, as a spectator.
void Join(RawClient& player, std::optional<int> seat = {}, const QString& id = roomId);
wire::UpdateTree InRoom(ValueMap updates);
wire::UpdateTree StartMatch();
// Ends the first hand, which holds only its deal, and with it the match: a write that no game would make, and that so
// counts nothing.
wire::UpdateTree FinishMatch();

// A room whose first hand is dealt in the title's rules, for CreateRoom.
ValueMap RealDeal(const GameRules& rules, std::uint64_t seed = 1);

// What the client writes who sits down last at a tournament's table, in the seat kept for him: the first deal, and the
// start.
wire::UpdateTree StartTable(RawClient& writer, const GameRules& rules, const QString& id);

// A match that robots play out in the title's rules from a room's node, each turn written as the game writes it.
struct PlayedMatch {
    struct Write {
        ValueMap update;
        Seat seat;  // whose turn it plays
    };
    std::vector<Write> turns;  // The last ends the match and empties the seats, as its finisher writes it.
    MatchPtr finished;         // As the finisher reads it.
    Duration turnTime{};       // A human's time for one turn.
};
PlayedMatch PlayOut(const GameRules& rules, const Value& room, std::uint64_t seed = 1);

// Plays the room's match out and writes every turn but the last, which ends the match and is returned. Each turn is
// written by the player in its seat where he is one of the rig's, else by `writer`. Where the last turn is another
// human's, his time for it runs out first, so that `writer` may play it for him.
wire::UpdateTree PlayToTheEnd(RawClient& writer, const GameRules& rules, const QString& id = roomId,
                              std::uint64_t seed = 1);

// Lets another human's time for the turn on which the room stands run out.
void LetTheTurnTimeRunOut(Rig& rig, const GameRules& rules, const Value& room);

// Plays the first hand of the room's match, the writer writing every turn, and gives the history of the match with that
// hand as the game stores it, beside the room as the writer saw it before the hand's end.
ValueMap PlayTheFirstHand(RawClient& writer, const GameRules& rules, const QString& id = roomId);

}  // namespace tavlo::server
