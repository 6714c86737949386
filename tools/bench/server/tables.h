#pragma once

#include <memory>
#include <vector>

#include "core/seat.h"
#include "platform/base/instant.h"

namespace tavlo::tools {

class Sockets;

// What has come of the moves.
struct Tally {
    std::int64_t expected = 0;
    std::int64_t bytes = 0;
    // From a move's write to its arrival, for each seat.
    std::vector<Duration> delays;
};

// Four connected players, and a fifth who watches the lobby once they sit.
class LoadTable {
public:
    explicit LoadTable(Tally& tally) : tally(tally) {}
    virtual ~LoadTable() = default;

    virtual bool IsSeated() const = 0;
    // A move must cost nothing more for somebody it does not concern.
    virtual void WatchLobby() {}
    virtual bool IsWatching() const { return true; }
    virtual void KeepAlive() {}
    void Move();

protected:
    virtual void Write(int move) = 0;
    // Moves reach a seat in order, so its count of arrivals says which one this is.
    void OnArrival(int seat, qsizetype bytes);

private:
    Tally& tally;
    std::vector<std::chrono::steady_clock::time_point> written;
    PerSeat<std::size_t> arrived{};
};

// Signs in, sits down and listens as the game does, at a table that is far into a long hand.
std::unique_ptr<LoadTable> SeatAtServer(Sockets& sockets, quint16 port, int number, Tally& tally);
std::unique_ptr<LoadTable> SeatAtRelay(Sockets& sockets, quint16 port, int number, Tally& tally);

// The yardstick: copies each frame to the four who named the same table in their first, until its parent is gone.
void RunRelay();

}  // namespace tavlo::tools
