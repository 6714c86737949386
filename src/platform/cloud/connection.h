#pragma once

#include <QObject>

#include <map>
#include <vector>

#include "platform/base/clock.h"
#include "platform/cloud/callback.h"
#include "platform/wire/messages.h"

namespace tavlo {

class Link;
class Random;

// Keeps a greeted, signed-in connection up, and pairs requests with their answers.
// Requests wait for the first attempt to connect; after that they fail as Offline whenever the link is down.
class Connection : public QObject {
    Q_OBJECT

public:
    Connection(Link& link, Clock& clock, Random& random, QString title);
    ~Connection() override;

    bool Up() const { return state == State::Up; }
    bool Reachable() const { return state != State::Down; }
    bool SignedIn() const { return Up() && !token.isEmpty(); }
    // What later connections sign in with.
    void SetToken(const QString& newToken) { token = newToken; }

    wire::RequestId Request(wire::Operation operation, Callback<Value> answer);
    void Request(wire::Operation operation, Done done);
    // Asks for no answer, and is lost while the link is down.
    void Tell(wire::Operation operation);
    // As Tell, but lost too while the link is backed up or not yet up, so that nothing else waits behind it.
    void TellDroppable(wire::Operation operation);

signals:
    void Greeted(const ValueMap& config);
    // The server will not have this client: it serves another title or protocol.
    void Refused(const Error& error);
    // The answer to the token, just before Ready. An error means that the sign-in is over for good.
    void Resumed(const Error& error, const Value& session);
    void Ready();
    // Comes before the failures of the requests that were under way.
    void Lost();
    // Anything but a reply.
    void Heard(const wire::ServerMessage& message);

private:
    enum class State { FirstAttempt, Up, Down };

    struct Awaited {
        Callback<Value> answer;
        int beats = 0;
    };

    void Attempt();
    void Greet();
    void OnGreeted(const Error& error, const Value& config);
    void OnResumed(const Error& error, const Value& session);
    void BecomeReady();
    void Handshake(wire::Operation operation, void (Connection::*next)(const Error&, const Value&));
    void Receive(const QByteArray& frame);
    void Beat();
    void Drop();
    void FailSoon(Callback<Value> answer, Error error);

    Link& link;
    Clock& clock;
    Random& random;
    QString title;
    QString token;
    State state = State::FirstAttempt;
    wire::RequestId lastId = wire::noReply;
    std::map<wire::RequestId, Awaited> awaited;
    std::vector<QByteArray> held;
    // The listeners' snapshots come again whole each time that they are attached, mostly as they were.
    CborMemo decoded;
    int silentBeats = 0;
    Duration backOff;
    Clock::TimerId timer{};
};

}  // namespace tavlo
