#include "platform/cloud/socket_link.h"

#include <QWebSocket>

namespace tavlo {
namespace {

// Sound behind this much would hold up the moves behind it: a quarter of a second on an uplink of 128 kbit/s.
constexpr qint64 mostUnsentBeforeDropping = 4 << 10;

// A client's frame: the header, the mask, and the payload.
qint64 OnTheWire(qsizetype payload) {
    constexpr qint64 header = 2;
    constexpr qint64 mask = 4;
    const qint64 length = payload < 126 ? 0 : payload <= 0xffff ? 2 : 8;
    return header + mask + length + payload;
}

}  // namespace

SocketLink::~SocketLink() { SocketLink::Close(); }

QString SocketLink::Address() const {
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::StripTrailingSlash);
}

void SocketLink::Open() {
    Close();
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);

    // The socket reports some things from inside our calls, so everything takes a turn through the event loop.
    const auto onFrame = [this, source = socket](const QByteArray& frame) {
        if (source == socket) emit Received(frame);
    };
    const auto onState = [this, source = socket](QAbstractSocket::SocketState state) {
        if (source != socket) return;
        if (state == QAbstractSocket::ConnectedState) emit Opened();
        if (state == QAbstractSocket::UnconnectedState) {
            Close();
            emit Closed();
        }
    };
    connect(socket, &QWebSocket::bytesWritten, this, [this, source = socket](qint64 written) {
        if (source == socket) unsent = std::max<qint64>(unsent - written, 0);
    });
    connect(socket, &QWebSocket::binaryMessageReceived, socket, onFrame, Qt::QueuedConnection);
    connect(socket, &QWebSocket::stateChanged, socket, onState, Qt::QueuedConnection);
    socket->open(url);
}

void SocketLink::Send(const QByteArray& frame) {
    if (!socket) return;
    socket->sendBinaryMessage(frame);
    unsent += OnTheWire(frame.size());
}

void SocketLink::SendDroppable(const QByteArray& frame) {
    if (unsent <= mostUnsentBeforeDropping) Send(frame);
}

void SocketLink::Close() {
    QWebSocket* old = std::exchange(socket, nullptr);
    unsent = 0;
    if (!old) return;
    old->flush();  // The last writes of a game that is quitting.
    old->abort();
    old->deleteLater();
}

}  // namespace tavlo
