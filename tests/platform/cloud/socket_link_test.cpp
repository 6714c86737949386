#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/cloud/socket_link.h"

namespace tavlo {
namespace {

// Only a failing test waits this long.
constexpr int patience = 30'000;

bool RunUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return true;
}

// A server that takes the connection and then reads no more, as over an uplink that cannot keep up.
class DeafServer {
public:
    DeafServer() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { Answer(); });
        });
    }

    QUrl Address() const { return QUrl(QString("ws://127.0.0.1:%1").arg(server.serverPort())); }

private:
    void Answer() {
        request += peer->readAll();
        if (!request.contains("\r\n\r\n")) return;
        QObject::disconnect(peer, &QTcpSocket::readyRead, nullptr, nullptr);
        QByteArray key;
        for (const QByteArray& line : request.split('\n')) {
            if (line.startsWith("Sec-WebSocket-Key:")) key = line.mid(18).trimmed();
        }
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        peer->write(
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            accept + "\r\n\r\n");
        // Whatever comes next stays in the system's buffers.
        peer->setReadBufferSize(1);
    }

    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray request;
};

QByteArray Sound() { return QByteArray(150, 's'); }

// Moves are not held up behind sound: once the way out backs up, sound is dropped, and nothing else is.
TEST(SocketLink, DropsSoundRatherThanQueueItWhileTheWayOutIsBackedUp) {
    DeafServer server;
    SocketLink link(server.Address());
    bool opened = false;
    QObject::connect(&link, &Link::Opened, [&] { opened = true; });
    link.Open();
    ASSERT_TRUE(RunUntil([&] { return opened; }));

    // While the way is clear, sound goes like anything else.
    link.SendDroppable(Sound());
    EXPECT_GT(link.Unsent(), 0);
    ASSERT_TRUE(RunUntil([&] { return link.Unsent() == 0; }));

    // Fill the system's buffers, until what is sent stays with the link.
    const QByteArray filler(1 << 20, 'f');
    ASSERT_TRUE(RunUntil([&] {
        link.Send(filler);
        QCoreApplication::processEvents();
        return link.Unsent() > 8 * filler.size();
    }));
    const qint64 backedUp = link.Unsent();
    for (int frame = 0; frame < 500; ++frame) link.SendDroppable(Sound());
    EXPECT_EQ(link.Unsent(), backedUp);
    link.Send(QByteArray(40, 'm'));
    EXPECT_GT(link.Unsent(), backedUp);
}

}  // namespace
}  // namespace tavlo
