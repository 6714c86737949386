#pragma once

#include <deque>

#include "sim/online/actor.h"

namespace tavlo::tools {

// One online match of whole clients and the real service, with every mishap that the seed can think of.
class FaultRun {
public:
    FaultRun(Project game, std::uint64_t seed);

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
    Value Document(const DocumentPath& path);
    void CheckClients(const Value& node);
    void CheckStatistics();
    void CheckHistory(const Value& node);
    void CheckMoves(const Value& history, qint64 hands);

    Random random;
    Ledger ledger;
    World world;
    std::deque<Actor> actors;  // The host first, the spectator last.
    QString roomId;
    bool serverDown = false;
    Duration mendedAt{};
    QObject owner;
};

}  // namespace tavlo::tools
