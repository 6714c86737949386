/*
 * Keeps the open connections by id, with an index from users to the connections signed in as them,
 * of which a user may have several. A sign-in waits for the commit of its request, while an armed
 * write is in place at once and is taken back on a rollback. Forget, Close and CloseSilent all end
 * a connection through SignOut, which runs what it armed; HangUpAll passes that by.
 */
#include "server/requests/sessions.h"

#include <optional>

#include "server/connections/listeners.h"
#include "server/requests/tree_requests.h"
#include "server/store/group_commit.h"

namespace tavlo::server {

ConnectionId Sessions::Open(Peer& peer) {
    ++lastId;
    connections.emplace(lastId, std::make_shared<Connection>(Connection{.id = lastId, .peer = &peer}));
    return lastId;
}

ConnectionPtr Sessions::Find(ConnectionId id) const {
    const auto found = connections.find(id);
    return found == connections.end() ? nullptr : found->second;
}

std::vector<ConnectionPtr> Sessions::OfUser(const QString& userId) const {
    std::vector<ConnectionPtr> found;
    for (auto [entry, end] = byUser.equal_range(userId); entry != end; ++entry) found.push_back(Find(entry->second));
    return found;
}

void Sessions::Broadcast(const wire::ServerMessage& message) const {
    const QByteArray frame = wire::Encode(message);
    for (const auto& [id, connection] : connections) {
        if (connection->greeted) connection->peer->Send(frame);
    }
}

void Sessions::SignIn(Connection& connection, const QString& userId, const QByteArray& tokenHash, bool disabled) {
    // The connection may close before the commit: the held pointer keeps the object alive until
    // then, and TakeEffect leaves a closed one alone.
    commits.OnCommit([this, held = Find(connection.id), userId, tokenHash, disabled] {
        if (held) TakeEffect(*held, userId, tokenHash, disabled);
    });
}

void Sessions::Arm(Connection& connection, const QString& path, const Value& value) {
    auto& armed = connection.onDisconnect;
    const auto before = armed.find(path);
    // A closed connection runs nothing that it arms.
    if (const ConnectionPtr held = Find(connection.id)) {
        commits.OnRollback([held, path, was = before == armed.end() ? std::optional<Value>() : before->second] {
            if (was) {
                held->onDisconnect[path] = *was;
            } else {
                held->onDisconnect.erase(path);
            }
        });
    }
    armed[path] = value;
}

void Sessions::TakeEffect(Connection& connection, const QString& userId, const QByteArray& tokenHash, bool disabled) {
    if (!connection.IsOpen()) return;
    // Signing in again as the same user keeps the listeners and armed writes. A change of user
    // first signs out the old one, while userId still names them.
    if (connection.userId != userId) {
        if (connection.IsSignedIn()) SignOut(connection);
        connection.userId = userId;
        byUser.emplace(userId, connection.id);
    }
    connection.tokenHash = tokenHash;
    connection.disabled = disabled;

    // A device may be back before its old link is found dead. Left for then, that link's last writes would throw the
    // player off the table to which they have just returned.
    for (const ConnectionPtr& other : OfUser(userId)) {
        if (other->id != connection.id && other->tokenHash == tokenHash) RunOnDisconnect(*other);
    }
}

void Sessions::Forget(ConnectionId id) {
    const ConnectionPtr connection = Find(id);
    if (!connection) return;
    connection->peer = nullptr;
    connection->backlog.clear();
    SignOut(*connection);
    connections.erase(id);
}

void Sessions::Close(ConnectionId id) {
    const ConnectionPtr connection = Find(id);
    if (!connection) return;
    // Read before Forget clears it. Closing comes last, when the connection is already out of the
    // map.
    Peer* peer = connection->peer;
    Forget(id);
    peer->Close();
}

void Sessions::CloseSilent(std::chrono::seconds sinceLastCall) {
    std::vector<ConnectionId> silent;
    for (const auto& [id, connection] : connections) {
        connection->silentFor += sinceLastCall;
        if (connection->silentFor > limits::silence) silent.push_back(id);
    }
    // Close erases from the map, so it must wait until the loop over it is done.
    for (const ConnectionId id : silent) Close(id);
}

ConnectionId Sessions::HangUpAll() {
    for (const auto& [id, connection] : std::exchange(connections, {})) {
        if (Peer* peer = std::exchange(connection->peer, nullptr)) peer->Close();
    }
    byUser.clear();
    return lastId;
}

void Sessions::SignOut(Connection& connection) {
    if (signedOut) signedOut(connection);
    listeners.RemoveAll(connection.id);
    // The index loses this connection before its armed writes run, so that RunOnDisconnect finds
    // the user there only through another connection.
    for (auto [entry, end] = byUser.equal_range(connection.userId); entry != end;) {
        entry = entry->second == connection.id ? byUser.erase(entry) : std::next(entry);
    }
    RunOnDisconnect(connection);
}

void Sessions::RunOnDisconnect(Connection& connection) {
    // Emptied first, so that what runs at a device's return does not run again when its old link
    // signs out.
    for (const auto& [path, value] : std::exchange(connection.onDisconnect, {})) {
        const auto tried = std::make_shared<bool>(false);
        commits.Insist([this, tried, userId = connection.userId, write = wire::SetTree{path, value}] {
            // The first try writes even if the user is signed in, as they are when TakeEffect
            // comes here. A later try gives way to them: if the first fails and the player returns
            // before the second, the second writes nothing.
            const bool overtaken = std::exchange(*tried, true) && byUser.contains(userId);
            // The connection that would pay is gone; it could arm only a few, and paid for this as it armed each.
            if (!overtaken) tree.Set(userId, write, [](std::int64_t) {});
        });
    }
}

}  // namespace tavlo::server
