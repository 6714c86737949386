#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>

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

    void Send(const QByteArray& frame) override;
    void Close() override { closed = true; }

    ConnectionId connection;
    QString id;
    QString token;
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
    Rig() { Start(); }

    void Start();
    void Stop();
    // Restarts the service with this node in its tree, as only the server could have put it there.
    void Seed(const QString& root, const QString& key, const Value& value);
    // Restarts the service with these fields in the document, as an older version or the operator may have left them.
    void SeedFields(const DocumentPath& path, const ValueMap& fields);
    // Lets time pass while the clients keep their links alive.
    void Wait(Duration span);

    RawClient& Visitor() { return clients.emplace_back(*this); }
    RawClient& Player();
    RawClient& Administrator();
    // A new connection of the same device.
    RawClient& Reconnect(const RawClient& client);

    QTemporaryDir folder;
    Options options{.dataDir = folder.path(), .hasty = true};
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
ValueMap ShortMap(const QString& handle = "Player");
ValueMap NewRoom(const QString& hostId);
void CreateRoom(RawClient& host, const QString& id = roomId, const ValueMap& more = {});
// Without a seat, as a spectator.
void Join(RawClient& player, std::optional<int> seat = {}, const QString& id = roomId);
wire::UpdateTree InRoom(ValueMap updates);
wire::UpdateTree StartMatch();
// Ends the first hand, which holds only its deal, and with it the match.
wire::UpdateTree FinishMatch();

}  // namespace tavlo::server
