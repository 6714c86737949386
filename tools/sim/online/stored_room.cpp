#include "sim/online/stored_room.h"

#include "platform/wire/tree.h"
#include "rooms/room.h"
#include "server/base/names.h"
#include "server/harness/forwarding_store.h"
#include "sim/online/ledger.h"

namespace tavlo::tools {
namespace {

bool Locked(const Value& room, RoomLock lock) {
    return room.IsMap() && room["k"].IsInteger() && room["k"].AsInteger() == static_cast<qint64>(lock);
}

}  // namespace

// Notes whose "Users" the server reads beside the event loop, which it does only for a request that it has put off.
class StoredRoom::OffTheLoop : public server::CommittedDocuments {
public:
    OffTheLoop(std::shared_ptr<CommittedDocuments> inner, StoredRoom& record)
        : inner(std::move(inner)), record(record) {}

    std::vector<server::EncodedDocument> Read(const std::vector<std::pair<QString, QString>>& paths) override {
        {
            const std::scoped_lock guard(record.putOffGuard);
            for (const auto& [collection, id] : paths) {
                if (collection == server::collections::users) record.putOff.insert(id);
            }
        }
        return inner->Read(paths);
    }

private:
    const std::shared_ptr<CommittedDocuments> inner;
    StoredRoom& record;
};

// Holds the room's writes of the open group until the group is on disk, and forgets those of a request that is undone.
class StoredRoom::Tap : public server::ForwardingStore {
public:
    Tap(std::unique_ptr<Store> disk, StoredRoom& record, const Clock& clock)
        : ForwardingStore(std::move(disk)), record(record), clock(clock) {
        record.disk = this;
    }
    ~Tap() override { record.disk = nullptr; }

    std::shared_ptr<server::CommittedDocuments> Committed() override {
        return std::make_shared<OffTheLoop>(ForwardingStore::Committed(), record);
    }
    void PutNode(const server::StoredNode& node) override {
        ForwardingStore::PutNode(node);
        if (node.root == server::roots::rooms && node.key == record.roomId) {
            pending.emplace_back(ToDeliveredForm(node.value), clock.UtcNow());
        }
    }
    void Commit() override {
        ForwardingStore::Commit();
        marks.clear();
        for (const auto& [room, at] : std::exchange(pending, {})) record.Committed(room, at);
    }
    void Rollback() noexcept override {
        ForwardingStore::Rollback();
        pending.clear();
        marks.clear();
    }
    void Savepoint() override {
        ForwardingStore::Savepoint();
        marks.push_back(pending.size());
    }
    void ReleaseSavepoint() override {
        ForwardingStore::ReleaseSavepoint();
        marks.pop_back();
    }
    void RollbackToSavepoint() override {
        ForwardingStore::RollbackToSavepoint();
        pending.resize(marks.back());
        marks.pop_back();
    }

private:
    StoredRoom& record;
    const Clock& clock;
    std::vector<std::pair<Value, Instant>> pending;
    std::vector<std::size_t> marks;  // How many were pending as each open savepoint was taken.
};

std::unique_ptr<server::Store> StoredRoom::Watch(std::unique_ptr<server::Store> disk, const Clock& clock) {
    return std::make_unique<Tap>(std::move(disk), *this, clock);
}

std::set<QString> StoredRoom::PutOff() const {
    const std::scoped_lock guard(putOffGuard);
    return putOff;
}

void StoredRoom::ForgetPutOff() {
    const std::scoped_lock guard(putOffGuard);
    putOff.clear();
}

Value StoredRoom::Document(const QString& collection, const QString& id) const {
    Require(disk != nullptr, "the store was read while the server was down");
    return disk->GetDocument(collection, id).fields;
}

// A seat is its holder's while the match runs, also while he is away, and the finishing write empties every seat. One
// who has left the room is no longer there to take one.
void StoredRoom::Committed(const Value& room, Instant at) {
    if (Locked(room, RoomLock::Running)) {
        for (const Seat seat : allSeats) {
            const QString& last = lastHolders[seat.Index()].id;
            const bool human = !last.isEmpty() && last != robotSeat;
            if (human && SeatValue(room.AsMap(), seat) != last && !room["u"][last].IsMap()) gone[last] = seat;
        }
        for (const Seat seat : allSeats) {
            const QString holder = SeatValue(room.AsMap(), seat).trimmed();
            const Value& entry = room["u"][holder];
            Holder& last = lastHolders[seat.Index()];
            if (holder == robotSeat) {
                last = {holder, {}};
            } else if (!holder.isEmpty() && entry.IsMap()) {
                takenOver = takenOver || (last.id != holder && gone.contains(last.id));
                last = {holder, entry};
                seated.insert(holder);
            }
        }
    } else if (Locked(room, RoomLock::Finished) && Locked(stored, RoomLock::Running)) {
        finished = room;
        finishedAt = at;
        ++finishes;
    }
    stored = room;
}

}  // namespace tavlo::tools
