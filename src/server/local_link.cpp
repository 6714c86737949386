/*
 * Joins a client to a service in the same process, with one Call per connection. Frames to the
 * service wait in a queue and those to the client are posted, so neither side is called from
 * within the other's send. Only a hang-up by the service emits Closed; the client's own Close does
 * not.
 */
#include "server/local_link.h"

#include <deque>

#include "platform/base/clock.h"
#include "server/service.h"

namespace tavlo::server {

// One connection. What is still on its way to the client dies with it.
class LocalLink::Call : public QObject, public Peer {
public:
    explicit Call(LocalLink& link) : link(link), id(link.service.Connect(*this)) {
        link.clock.Post(this, [&link] { emit link.Opened(); });
    }

    // As over a socket, what was sent before hanging up still arrives.
    ~Call() override {
        while (!outgoing.empty()) DeliverNext();
        link.service.Disconnect(id);
    }

    // Each posted delivery takes one frame, in the order of sending.
    void SendToService(const QByteArray& frame) {
        outgoing.push_back(frame);
        link.clock.Post(this, [this] { DeliverNext(); });
    }

    void Send(const QByteArray& frame) override {
        link.clock.Post(this, [&link = link, frame] { emit link.Received(frame); });
    }

    void Close() override {
        // Closing the link destroys this call, so the lambda holds the link instead of the call.
        link.clock.Post(this, [&link = link] {
            link.Close();
            emit link.Closed();
        });
    }

private:
    void DeliverNext() {
        const QByteArray frame = std::move(outgoing.front());
        outgoing.pop_front();
        link.service.Receive(id, frame);
    }

    // Declared before the id, whose initialiser connects through it.
    LocalLink& link;
    ConnectionId id;
    std::deque<QByteArray> outgoing;
};

LocalLink::LocalLink(Service& service, Clock& clock) : service(service), clock(clock) {}

LocalLink::~LocalLink() = default;

void LocalLink::Open() {
    // The old connection is flushed and disconnected before the new one connects.
    Close();
    call = std::make_unique<Call>(*this);
}

void LocalLink::Send(const QByteArray& frame) {
    if (call) call->SendToService(frame);
}

void LocalLink::Close() { call.reset(); }

}  // namespace tavlo::server
