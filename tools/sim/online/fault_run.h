#pragma once

#include <deque>
#include <optional>

#include "core/room_settings.h"
#include "server/harness/test_backend.h"
#include "sim/online/actor.h"
#include "sim/online/stored_room.h"

namespace tavlo::tools {

// Which of the cases that the count tells apart a run's match made.
struct Reached {
    // Its seats were not open to all: by request, or the lobby did not list the room.
    bool closed = false;
    bool takenOver = false;
    // The commit that finished it lay on the last day of a year or the first of the next, by the server's clock.
    bool acrossYears = false;
    // A request was put off for a player's profile, too large to be read while the others wait.
    bool putOff = false;
};

// One online match of whole clients and the real service, with every mishap that the seed can think of.
class FaultRun {
public:
    // `planted` goes between the service and its disk, for a test that shows what the run catches.
    FaultRun(Project game, std::uint64_t seed, TestBackend::Disk planted = {});

    // Throws a Violation.
    Reached Play();

    // The server's time, by which a store planted between the service and its disk may date what it bends.
    Instant ServerTime() const { return world.time.clock.UtcNow(); }

private:
    // A seat that the spectator is to take, once its holder has left the room and the master has cleared it.
    struct TakeOver {
        Duration due{};
        Actor* leaver = nullptr;
        Seat seat = Seat::None();
        Duration triedAt{};
    };

    void SeatEverybody();
    void Admit(Actor& guest);
    void TakeOverStep();
    void PlayUnderFaults();
    void Tick();
    void Misbehave();
    void MendAfter(Duration span, Clock::Task mend);
    void Calm();
    Duration Span(double longestSeconds) { return Seconds(random.Between(0, longestSeconds)); }

    Value ServerNode();
    void CheckClients(const Value& node);
    void CheckStatistics();
    void CheckHistory(const Value& node);
    void CheckHistoryFields(const Value& stored, qint64 hands);
    void CheckMoves(const Value& history, qint64 hands);

    Random random;
    // The server's time as the run begins.
    const Instant startsAt;
    const Seating seating;
    const bool largeProfiles;
    std::optional<TakeOver> takeOver;
    Ledger ledger;
    // What the server committed, which alone decides what each player is owed.
    StoredRoom disk;
    World world;
    std::deque<Actor> actors;  // The host first, the spectator last.
    QString roomId;
    // Each player's "Users" as the store held it before the match.
    std::map<QString, Value> accountsBefore;
    bool serverDown = false;
    Duration mendedAt{};
    QObject owner;
};

}  // namespace tavlo::tools
