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
    void WatchTheTable();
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
    // What the finished match counts for that player; "totalMatches" 0 for one whom it does not count.
    ValueMap ExpectedFigures(const QString& id, qint64 stars, bool present);
    void CheckHistory(const Value& node);
    void CheckMoves(const Value& history, qint64 hands);

    Random random;
    Ledger ledger;
    World world;
    std::deque<Actor> actors;  // The host first, the spectator last.
    QString roomId;
    // As the server shows the room to a player who is never at fault: who held each seat last while the match ran,
    // and the room as the write that finished the match left it.
    Listener connected;
    Listener table;
    bool caughtUp = false;
    bool sawTheFinish = false;
    std::array<QString, seatCount> lastHolders;
    Value finished;
    std::map<QString, qint64> starsBefore;
    bool serverDown = false;
    Duration mendedAt{};
    QObject owner;
};

}  // namespace tavlo::tools
