#pragma once

#include <map>

#include "server/connections/connection.h"

namespace tavlo::server {

class Tree;
class VoiceNotices;

// The voice channels, one for each room. A member is a connection whose user may talk there (room::MayTalk), and is
// put out as soon as he may not. Frames go to the other members as they come, stamped with their sender, and
// are dropped for a reader that is behind, so that moves never wait behind sound.
class VoiceRelay {
public:
    VoiceRelay(Tree& tree, VoiceNotices& notices);

    // Throws a Refusal. Leaves any other channel first, and takes the place of the user's older connection there. The
    // user may then tell the room's table of his join, once.
    void Join(const ConnectionPtr& connection, const QString& channel);
    // Nothing happens when the connection is in no channel.
    void Leave(const Connection& connection);
    // Before the connection's user changes or it ends. It is told, should it still be there to hear.
    void SignedOut(const Connection& connection);
    void Relay(const Connection& connection, const wire::SendVoice& frame);

private:
    struct Member {
        ConnectionPtr connection;
        QString user;
    };
    using Channel = std::map<ConnectionId, Member>;

    bool MayTalk(const QString& roomId, const QString& user) const;
    void OnRoomChanged(const QString& roomId);
    // Tells the others, and the member itself when it did not ask.
    void PutOut(const QString& channel, ConnectionId id, bool asked);

    Tree& tree;
    VoiceNotices& notices;
    std::map<QString, Channel> channels;
    std::map<ConnectionId, QString> channelOf;
};

}  // namespace tavlo::server
