/*
 * Keeps two views of the same listeners: by topic, for publishing, and by connection, for limits
 * and for hanging up. Add and Remove change both together. A listener holds a bare pointer to its
 * connection, so RemoveAll has to run before the connection is destroyed.
 */
#include "server/connections/listeners.h"

#include "server/store/store.h"

namespace tavlo::server {
namespace {

// The listeners of a topic mostly go from the same value to the same value, so one patch serves them all.
class PatchCache {
public:
    // The reference holds only until the next call, which may overwrite the patch.
    const Patch& Between(const Value& before, const Value& after) {
        if (before != from || after != to) patch = Diff(before, after);
        from = before;
        to = after;
        return patch;
    }

private:
    Value from;
    Value to;
    Patch patch;
};

}  // namespace

qsizetype Listeners::Add(const Connection& connection, wire::RequestId id, const Subscription& subscription) {
    Held& own = held[connection.id];
    if (id == wire::noReply || own.topics.contains(id)) throw Refusal(ErrorCode::BadRequest, "The id is not free");
    if (own.weight + subscription.weight > limits::listeners) {
        throw Refusal(ErrorCode::TooManyRequests, "Too many listeners");
    }
    // The view may throw a Refusal, so it is asked before anything is recorded.
    const Value shown = subscription.view(subscription.current);
    own.topics.emplace(id, subscription.topic);
    own.weight += subscription.weight;
    topics[subscription.topic].emplace(Key(connection.id, id),
                                       Listener{&connection, subscription.view, shown, subscription.weight});
    // The first event is the difference from null, which carries the whole visible value.
    return connection.Send(wire::Event{id, Diff({}, shown)});
}

void Listeners::Remove(ConnectionId connection, wire::RequestId id) {
    Held& own = held[connection];
    const auto entry = own.topics.extract(id);
    if (!entry) return;
    const auto topic = topics.find(entry.mapped());
    // Gives the listener's weight back to the connection's budget; without this, listeners long
    // gone would still count against the limit.
    own.weight -= topic->second.extract(Key(connection, id)).mapped().weight;
    if (topic->second.empty()) topics.erase(topic);
}

void Listeners::RemoveAll(ConnectionId connection) {
    // Remove shrinks this same map, so the loop takes its first entry anew each time.
    const auto& own = held[connection].topics;
    while (!own.empty()) Remove(connection, own.begin()->first);
    held.erase(connection);
}

void Listeners::Publish(const QString& topic, const Value& value) {
    const auto found = topics.find(topic);
    if (found == topics.end()) return;

    PatchCache patches;
    std::vector<Key> ended;
    for (auto& [key, listener] : found->second) {
        const auto end = [&](const Error& error) {
            listener.connection->Send(wire::ListenerEnded{key.second, error});
            // Only noted here, because Remove would erase from the map that the loop is walking,
            // and perhaps the topic with it.
            ended.push_back(key);
        };
        try {
            Value visible = listener.view(value);
            const Patch& patch = patches.Between(listener.shown, visible);
            if (!patch.empty()) listener.connection->Send(wire::Event{key.second, patch});
            // Moves on even when the patch is empty, and only after Between has used the old
            // value.
            listener.shown = std::move(visible);
        } catch (const Refusal& refusal) {
            end(refusal.error);
        } catch (const StoreError&) {
            end({ErrorCode::Storage, "The server could not reach its storage"});
        }
    }
    for (const auto& [connection, id] : ended) Remove(connection, id);
}

}  // namespace tavlo::server
