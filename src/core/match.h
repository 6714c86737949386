#pragma once

#include "core/action.h"
#include "core/seat.h"
#include "platform/base/instant.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

class Value;

// The state of the match at one table, rebuilt from the room node by every client after every write.
//
// This class decodes the keys that all games share. A game's constructor goes on to decode its settings, fold in
// Summaries(node) and replay `actions`. Other players write the node, so anything unreadable throws.
class Match {
public:
    static constexpr int bestPing = 3;

    virtual ~Match() = default;

    // The seat that the players' tags show as on turn.
    virtual Seat ActualTurn() const = 0;
    virtual std::shared_ptr<Match> Clone() const = 0;
    // The seat takes no part in this match.
    virtual bool Excluded(Seat seat) const = 0;
    // Applies one action: adds 1 to `a`, and calls BeginTurn() when a turn begins.
    virtual void UpdateWithAction(const Action& action) = 0;
    // Whether the match is over; with `addSummary`, as if the finished current hand were already counted.
    virtual bool Over(bool addSummary) const = 0;
    // Whether the current hand ended with the last action.
    virtual bool RoundOver() const = 0;
    // The seat that made the last move.
    virtual Seat PrevTurn() const = 0;
    // The finished current hand, packed into the integer that replaces its actions in the node.
    virtual qint64 CreateSummary() const = 0;
    // Takes over `scores`, `rounds` and whatever else the game records of finished hands, so that a state that is
    // being animated shows the results of the live one.
    virtual void CopyScores(const Match& other);

    // The last action's kind ("play") and what it did ("36|left"). Games keep both as typed data, named `action`
    // and `update`, and make these texts on demand.
    virtual QString ActionName() const = 0;
    virtual QString UpdateText() const = 0;

    // The number of hands played in this match before the current one.
    int H() const { return static_cast<int>(h - s); }
    // Identifies a state within a room, and grows with every action.
    int GetHashCode() const { return static_cast<int>(static_cast<quint32>(a + h * statesPerHand)); }
    QString ToString() const;

    bool operator==(const Match& other) const { return GetHashCode() == other.GetHashCode(); }
    std::strong_ordering operator<=>(const Match& other) const { return GetHashCode() <=> other.GetHashCode(); }

    bool isAnimating = false;  // the presentation is animating this state
    PerSeat<bool> inactivePlayers{};
    PerSeat<int> pings{};
    Seat turn{0};
    Seat firstTurn{0};
    int byoyomi = 0;      // the time for a turn, in milliseconds
    float addedTime = 0;  // added to every turn, in seconds
    qint64 a = 0;         // actions applied in the current hand
    qint64 h = 0;         // the current hand's number
    qint64 m = 0;         // matches started in this room
    qint64 s = 0;         // the hand at which the current match started
    qint64 c = 0;         // the node's write counter
    qint64 curMatch = 1;
    // The server time of the last write. A local copy of the node has none, and its reader takes the clock's.
    std::optional<Instant> t;
    int turnStart = 0;        // GetHashCode() of the state in which the current turn began
    Actions actions;          // the current hand as the node holds it; UpdateWithAction does not add to it
    std::map<int, Action> l;  // the actions that ended the previous hand, by their index in it
    PerSeat<std::vector<int>> rounds{};
    std::vector<int> scores = std::vector<int>(seatCount);

protected:
    explicit Match(const Value& node);
    Match(const Match&) = default;
    Match& operator=(const Match&) = default;

    // The summaries of this match's finished hands, oldest first.
    std::vector<qint64> Summaries(const Value& node) const;
    void BeginTurn() { turnStart = GetHashCode(); }

private:
    static constexpr qint64 statesPerHand = 100000;

    void ReadMatchStarts(const Value& stored);
};

using MatchPtr = std::shared_ptr<Match>;

}  // namespace tavlo
