#pragma once

#include <QByteArray>
#include <QObject>

namespace tavlo {

// A client's way to the back end: whole frames, in order, over one connection at a time.
// No signal is emitted from inside a call.
class Link : public QObject {
    Q_OBJECT

public:
    // Tells one back end from another.
    virtual QString Address() const = 0;

    // Starts a fresh connection. Opened or Closed follows, unless the network swallows the attempt.
    virtual void Open() = 0;
    virtual void Send(const QByteArray& frame) = 0;
    // One that is lost rather than queued, such as sound, while the way out is backed up: what follows it, a move
    // say, must not wait behind it.
    virtual void SendDroppable(const QByteArray& frame) { Send(frame); }
    // Drops the connection or the attempt. Nothing more is heard of it, not even Closed.
    virtual void Close() = 0;

signals:
    void Opened();
    void Received(const QByteArray& frame);
    void Closed();
};

}  // namespace tavlo
