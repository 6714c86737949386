/*
 * Stands between a client and a real link, and delays, drops or cuts what passes. Both directions
 * go through Carry, whose tasks belong to the connection object, so replacing or resetting that
 * object discards whatever is still on its way.
 */
#include "server/harness/faulty_link.h"

namespace tavlo {

void FaultyLink::Cut() {
    cut = true;
    Break();
}

void FaultyLink::Restore() {
    // A connection that has lost frames cannot carry on.
    if (toClientLost) Break();
    cut = toServerLost = toClientLost = false;
}

void FaultyLink::Break() {
    real.reset();
    if (!connection) return;
    // The new object drops the old one's tasks but still carries the Closed below, which a Close
    // by the client can cancel in turn.
    connection = std::make_unique<QObject>();
    clock.Post(connection.get(), [this] { emit Closed(); });
}

void FaultyLink::Open() {
    connection = std::make_unique<QObject>();
    heard = 0;
    // Neither Opened nor Closed comes, as on a silent network, until Restore breaks the
    // connection.
    if (toClientLost) return;
    real = cut ? nullptr : dial();
    if (!real) return Break();
    connect(real.get(), &Link::Opened, connection.get(), [this] { ToClient([this] { emit Opened(); }); });
    connect(real.get(), &Link::Closed, connection.get(), [this] { ToClient([this] { emit Closed(); }); });
    connect(real.get(), &Link::Received, connection.get(), [this](const QByteArray& frame) {
        ToClient([this, frame] {
            ++heard;
            emit Received(frame);
        });
    });
    real->Open();
}

void FaultyLink::Send(const QByteArray& frame) {
    if (!real || !connection || toServerLost) return;
    // Sends directly only when no earlier frame can still be due, not even at this very moment.
    if (delay == Duration::zero() && lastAtServer < clock.Now()) return real->Send(frame);
    Carry(lastAtServer, [this, frame] { real->Send(frame); });
}

void FaultyLink::Close() {
    connection.reset();
    // A server that cannot hear the client does not learn of the close either, so its end stays
    // open.
    if (!toServerLost) real.reset();
}

void FaultyLink::ToClient(Clock::Task task) {
    if (!toClientLost) Carry(lastAtClient, std::move(task));
}

// Nothing overtakes, even when the delay has just been shortened.
void FaultyLink::Carry(Duration& lastArrival, Clock::Task task) {
    const Duration now = clock.Now();
    // If a frame sent at 0 with a delay of 100 is due at 100, one sent at 20 with a delay of 10
    // waits until 100 too, not 30.
    lastArrival = std::max(lastArrival, now + delay);
    clock.After(lastArrival - now, connection.get(), std::move(task));
}

}  // namespace tavlo
