#pragma once

#include <list>
#include <map>
#include <memory>

#include "platform/wire/messages.h"
#include "server/peer.h"
#include "server/sessions/allowance.h"

namespace tavlo::server {

// One client's link. It may outlive the link in the hands of unfinished work, and is then deaf.
struct Connection {
    bool IsOpen() const { return peer != nullptr; }
    bool IsSignedIn() const { return !userId.isEmpty(); }
    // The size of the frame.
    qsizetype Send(const wire::ServerMessage& message) const {
        const QByteArray frame = wire::Encode(message);
        if (peer) peer->Send(frame);
        return frame.size();
    }
    void SendDroppable(const QByteArray& frame) const {
        if (peer) peer->SendDroppable(frame);
    }

    ConnectionId id;
    Peer* peer;
    bool greeted = false;
    std::chrono::seconds silentFor{};
    Allowance allowance;

    // Requests apply in order, so those behind one that has to wait, wait here.
    std::list<wire::Request> backlog;
    bool busy = false;

    QString userId;
    QByteArray tokenHash;
    bool disabled = false;  // The account has been deleted.
    std::map<QString, Value> onDisconnect;
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace tavlo::server
