#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "platform/wire/messages.h"
#include "server/base/peer.h"
#include "server/connections/allowance.h"
#include "server/connections/prefetched.h"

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

    // Frames that wait for the one before them to be decoded, it first.
    std::deque<QByteArray> frames;
    // Requests apply in order, so those behind one that has to wait, wait here.
    std::list<wire::Request> backlog;
    bool busy = false;
    // A request that waits for its documents to be loaded off the event loop is then tried again from the start, with
    // them. It pays once: what its earlier try paid, its next try spends first.
    std::shared_ptr<Prefetched> prefetched;
    std::int64_t paidThisTry = 0;
    std::int64_t paidBefore = 0;

    QString userId;
    QByteArray tokenHash;
    bool disabled = false;  // The account has been deleted.
    std::map<QString, Value> onDisconnect;
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace tavlo::server
