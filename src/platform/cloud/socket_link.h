#pragma once

#include <QUrl>

#include "platform/wire/link.h"

class QWebSocket;

namespace tavlo {

// The way to a tavlo-server, at a "ws" or "wss" address.
class SocketLink : public Link {
public:
    explicit SocketLink(QUrl url) : url(std::move(url)) {}
    ~SocketLink() override;

    QString Address() const override;
    void Open() override;
    void Send(const QByteArray& frame) override;
    void SendDroppable(const QByteArray& frame) override;
    void Close() override;

    // What has been sent but not yet handed to the system, in bytes on the wire.
    qint64 Unsent() const { return unsent; }

private:
    QUrl url;
    // The current connection's. Each has a socket of its own, so that nothing of an old one reaches the next.
    QWebSocket* socket = nullptr;
    qint64 unsent = 0;
};

}  // namespace tavlo
