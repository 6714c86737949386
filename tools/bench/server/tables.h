#pragma once

#include <memory>
#include <vector>

#include "bench/server/played_match.h"
#include "core/seat.h"
#include "platform/base/instant.h"
#include "platform/wire/messages.h"

namespace tavlo::tools {

class Sockets;

// What has come of the moves.
struct Tally {
    std::int64_t expected = 0;
    std::int64_t bytes = 0;
    // From a move's write to its arrival, for each seat.
    std::vector<Duration> delays;
};

// Four connected players, and a fifth who watches the lobby once they sit. Each table plays its own matches, the same
// ones wherever it is seated.
class LoadTable {
public:
    LoadTable(Tally& tally, int number) : number(number), game(number), tally(tally) {}
    virtual ~LoadTable() = default;

    virtual bool IsSeated() const = 0;
    // A move must cost nothing more for somebody it does not concern.
    virtual void WatchLobby() {}
    virtual bool IsWatching() const { return true; }
    virtual void KeepAlive() {}
    // The player on turn writes his turn: or, between matches, his seat.
    void Move();

protected:
    virtual void Write(Seat seat, wire::Operation move) = 0;
    // Moves reach a seat in order, so its count of arrivals says which one this is.
    void OnArrival(int seat, qsizetype bytes);
    QString RoomPath() const;

    int number;
    PlayedMatch game;

private:
    Tally& tally;
    std::vector<std::chrono::steady_clock::time_point> written;
    PerSeat<std::size_t> arrived{};
};

// Signs in, sits down and listens as the game does, at a table of its own.
std::unique_ptr<LoadTable> SeatAtServer(Sockets& sockets, quint16 port, int number, Tally& tally);
std::unique_ptr<LoadTable> SeatAtRelay(Sockets& sockets, quint16 port, int number, Tally& tally);

// The yardstick: copies each frame to the four who named the same table in their first, until its parent is gone.
void RunRelay();

}  // namespace tavlo::tools
