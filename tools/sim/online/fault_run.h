#pragma once

#include <deque>

#include "server/harness/test_backend.h"
#include "sim/online/actor.h"
#include "sim/online/stored_room.h"

namespace tavlo::tools {

// One online match of whole clients and the real service, with every mishap that the seed can think of.
class FaultRun {
public:
    // `planted` goes between the service and its disk, for a test that shows what the run catches.
    FaultRun(Project game, std::uint64_t seed, TestBackend::Disk planted = {});

    // Throws a Violation.
    void Play();

private:
    void SeatEverybody();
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
