#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "core/seat.h"
#include "platform/base/clock.h"
#include "platform/base/value.h"
#include "server/store/store.h"

namespace tavlo::tools {

// A room's match as the server committed it to its store, commit by commit, and the documents as the store holds them.
// What a group that was undone wrote never counts, and nothing here depends on who was listening at the time.
class StoredRoom {
public:
    // One seat's last holder while the match ran: a robot, or a member with his entry in the room's "u".
    struct Holder {
        QString id;
        Value entry;
    };

    // Goes between the service and its disk, at each start.
    std::unique_ptr<server::Store> Watch(std::unique_ptr<server::Store> disk, const Clock& clock);
    void Follow(const QString& id) { roomId = id; }

    const std::array<Holder, seatCount>& LastHolders() const { return lastHolders; }
    // Who went out of the room while holding a seat that was then freed for another, and the seat: he counts as a
    // leaver unless he held a seat again by the end.
    const std::map<QString, Seat>& Gone() const { return gone; }
    // Every human who held a seat while the match ran.
    const std::set<QString>& Seated() const { return seated; }
    // Whether another sat down in a seat that was freed from one who had gone out of the room while the match ran.
    bool TakenOver() const { return takenOver; }
    // Those whose "Users" a request was put off for, read off the event loop, since the last Forget.
    std::set<QString> PutOff() const;
    void ForgetPutOff();
    // The room as the write that finished its match stored it, and the server's time at that commit. Null until then.
    const Value& Finished() const { return finished; }
    Instant FinishedAt() const { return finishedAt; }
    int Finishes() const { return finishes; }
    // As the last commit left it: null for a missing document. Only while the service runs.
    Value Document(const QString& collection, const QString& id) const;

private:
    class Tap;
    class OffTheLoop;

    void Committed(const Value& room, Instant at);

    QString roomId;
    server::Store* disk = nullptr;
    std::array<Holder, seatCount> lastHolders;
    std::set<QString> seated;
    std::map<QString, Seat> gone;
    Value stored;
    Value finished;
    Instant finishedAt;
    int finishes = 0;
    bool takenOver = false;
    // Filled from the server's workers.
    mutable std::mutex putOffGuard;
    std::set<QString> putOff;
};

}  // namespace tavlo::tools
