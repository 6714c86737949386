#pragma once

#include "platform/base/value.h"
#include "server/connections/bill.h"

namespace tavlo::server {

class Documents;
class GroupCommit;
class Sessions;
class World;

struct Notification {
    QString title;
    QString body;
    QString type;
    QString content;
};

// A push goes over its addressee's connections, or is dropped. A user's push token is their id.
class Pushes {
public:
    Pushes(GroupCommit& commits, const Sessions& sessions, Documents& documents, World& world)
        : commits(commits), sessions(sessions), documents(documents), world(world) {}

    // Once the change that sends it commits, so that nobody hears of one that comes to nothing.
    void Send(const QString& userId, const Notification& notification) const;
    // A client's push, which may only announce, in the words that the game gives it, the sender's own message or
    // request as the addressee holds it, and never to one who blocks the sender. The documents that it reads are paid
    // for before they are loaded. Throws a Refusal.
    void SendNotification(const QString& senderId, const ValueMap& arguments, const Bill& bill) const;

private:
    GroupCommit& commits;
    const Sessions& sessions;
    Documents& documents;
    World& world;
};

}  // namespace tavlo::server
