#pragma once

#include <QObject>

#include "platform/cloud/callback.h"

namespace tavlo {

class Auth;
class Clock;
class Connection;

// The voice channel of a table, on the signed-in connection: one at a time, by the room's id. The server admits only
// the players seated there, and tells who is in the channel, the player's own self among them.
class VoiceLink : public QObject {
    Q_OBJECT

public:
    VoiceLink(Connection& connection, const Auth& auth, Clock& clock);

    // Leaves any other channel first. `done` hears whether the server took the player in; a join that Leave cancelled
    // fails with a conflict.
    void Join(const QString& channel, Done done);
    // Also cancels a join under way. Costs nothing when there is no channel.
    void Leave();
    // An Opus packet, while joined. Lost, not kept, while the link is down or backed up.
    void Send(std::int64_t sequence, const QByteArray& packet);

    bool Joined() const { return state == State::Joined; }
    // The channel joined or being joined, or empty.
    QString Channel() const { return channel; }

signals:
    void ParticipantAdded(const QString& userId, bool own);
    void ParticipantRemoved(const QString& userId, bool own);
    // Only well-formed packets, from the others.
    void Heard(const QString& userId, std::int64_t sequence, const QByteArray& packet);
    // Once for each channel entered or whose members were reported, however it ends: left (a join under way too), put
    // out by the server, the link lost, or signed out.
    void ChannelLeft(const QString& channel);

private:
    enum class State { Out, Joining, Joined };

    void End(bool tellServer);

    Connection& connection;
    const Auth& auth;
    Clock& clock;
    State state = State::Out;
    QString channel;
    // Tells the answer to a cancelled join from the current one.
    int attempt = 0;
    // Somebody in the channel has been reported.
    bool announced = false;
};

}  // namespace tavlo
