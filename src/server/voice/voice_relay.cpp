/*
 * Keeps who is in which voice channel, and passes news and sound between them. A channel bears its
 * room's id, and channelOf leads from a connection back to its one channel; Join fills both maps
 * and PutOut is the one way out. Committed changes to rooms and current tables come in through the
 * tree's observers, which put out those who have lost the right to talk.
 */
#include "server/voice/voice_relay.h"

#include <algorithm>

#include "server/base/names.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/tree/voice_notices.h"

namespace tavlo::server {

// The observers hold this, and the tree has no call to take them back, so the relay has to last as
// long as the tree commits changes.
VoiceRelay::VoiceRelay(Tree& tree, VoiceNotices& notices) : tree(tree), notices(notices) {
    tree.Observe(roots::rooms, [this](const QString& key, const Value&, const Value&) { OnRoomChanged(key); });
    // Going out of a room is removing s/id, and that may come before the room hears of it.
    tree.Observe(roots::currentTable, [this](const QString&, const Value& before, const Value&) {
        if (before.IsText()) OnRoomChanged(before.AsText());
    });
}

bool VoiceRelay::MayTalk(const QString& roomId, const QString& user) const {
    return room::MayTalk(tree.Get(roots::rooms, roomId), roomId, tree.Get(roots::currentTable, user), user);
}

void VoiceRelay::Join(const ConnectionPtr& connection, const QString& channel) {
    if (!connection->IsSignedIn()) throw Refusal(ErrorCode::NotSignedIn, "Sign in first");
    // Tested before anything is left, so a refused join keeps the connection in its present
    // channel.
    if (!MayTalk(channel, connection->userId)) {
        throw Refusal(ErrorCode::Denied, "Only the players seated at a table with voice may talk there");
    }
    const auto joined = channelOf.find(connection->id);
    if (joined != channelOf.end()) {
        // Joining the same channel again brings no news and no second notice to the table.
        if (joined->second == channel) return;
        PutOut(joined->second, connection->id, true);
    }

    // A device that is back before its old link is found dead: the others would lose the voice when that link goes.
    if (const auto existing = channels.find(channel); existing != channels.end()) {
        const auto older = std::ranges::find(existing->second, connection->userId,
                                             [](const auto& entry) { return entry.second.user; });
        if (older != existing->second.end()) PutOut(channel, older->first, false);
    }

    // Looked up only now, because putting out the older connection may have erased the channel.
    Channel& members = channels[channel];
    const wire::VoiceJoined news{channel, connection->userId};
    // The newcomer is not yet a member here. When C joins A and B, each of them hears of C, and C
    // hears of A, of B and lastly of itself.
    for (const auto& [id, member] : members) {
        member.connection->Send(news);
        connection->Send(wire::VoiceJoined{channel, member.user});
    }
    connection->Send(news);
    members.emplace(connection->id, Member{connection, connection->userId});
    channelOf.emplace(connection->id, channel);
    // Has to follow the removal of the older connection, which would otherwise take this join's
    // notice away with its own.
    notices.Joined(channel, connection->userId);
}

void VoiceRelay::Leave(const Connection& connection) {
    const auto joined = channelOf.find(connection.id);
    if (joined != channelOf.end()) PutOut(joined->second, connection.id, true);
}

void VoiceRelay::SignedOut(const Connection& connection) {
    const auto joined = channelOf.find(connection.id);
    if (joined != channelOf.end()) PutOut(joined->second, connection.id, false);
}

void VoiceRelay::Relay(const Connection& connection, const wire::SendVoice& frame) {
    const auto joined = channelOf.find(connection.id);
    // A frame that is empty, too long or from outside any channel is dropped without an answer.
    if (joined == channelOf.end() || frame.frame.isEmpty() || frame.frame.size() > wire::maxVoiceFrameText) return;
    // Encoded once for all who hear it, with the sender's id taken from the connection, not from
    // the frame.
    const QByteArray heard = wire::Encode(wire::VoiceHeard{connection.userId, frame.sequence, frame.frame});
    for (const auto& [id, member] : channels[joined->second]) {
        if (id != connection.id) member.connection->SendDroppable(heard);
    }
}

void VoiceRelay::OnRoomChanged(const QString& roomId) {
    const auto channel = channels.find(roomId);
    if (channel == channels.end()) return;
    // Collected first, since PutOut erases from the very map that this loop walks.
    std::vector<ConnectionId> out;
    for (const auto& [id, member] : channel->second) {
        if (!MayTalk(roomId, member.user)) out.push_back(id);
    }
    for (const ConnectionId id : out) PutOut(roomId, id, false);
}

void VoiceRelay::PutOut(const QString& channel, ConnectionId id, bool asked) {
    Channel& members = channels[channel];
    const auto leaving = members.find(id);
    if (leaving == members.end()) return;
    const wire::VoiceLeft news{channel, leaving->second.user};
    // Sent while the entry still holds the connection; the loop below no longer reaches this
    // member.
    if (!asked) leaving->second.connection->Send(news);
    notices.Left(channel, leaving->second.user);
    members.erase(leaving);
    channelOf.erase(id);
    for (const auto& [other, member] : members) member.connection->Send(news);
    if (members.empty()) channels.erase(channel);
}

}  // namespace tavlo::server
