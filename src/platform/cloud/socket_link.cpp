#include "platform/cloud/socket_link.h"

#include <QWebSocket>

namespace tavlo {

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
    connect(socket, &QWebSocket::binaryMessageReceived, socket, onFrame, Qt::QueuedConnection);
    connect(socket, &QWebSocket::stateChanged, socket, onState, Qt::QueuedConnection);
    socket->open(url);
}

void SocketLink::Send(const QByteArray& frame) {
    if (socket) socket->sendBinaryMessage(frame);
}

void SocketLink::Close() {
    QWebSocket* old = std::exchange(socket, nullptr);
    if (!old) return;
    old->flush();  // The last writes of a game that is quitting.
    old->abort();
    old->deleteLater();
}

}  // namespace tavlo
