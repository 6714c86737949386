#include "server/rights/move_rule.h"

#include <set>

#include "core/game_rules.h"
#include "core/seat.h"
#include "platform/wire/tree.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/rights/clock_allowance.h"
#include "server/tree/room_node.h"

namespace tavlo::server {
namespace {

using Indexed = std::map<std::int64_t, Value>;

// What the write puts into the room's hands.
struct HandWrite {
    std::optional<std::int64_t> summary;  // set on the hand that ends
    bool summaryOfAnother = false;
    Indexed played;  // into the current hand
    Indexed last;    // "l": the actions that end it
    Indexed dealt;   // into the next hand
};

HandWrite ReadHandWrite(const NodeWrite& w, std::int64_t hand) {
    HandWrite hw;
    for (const auto& [path, value] : w.changes) {
        const auto number = path.isEmpty() ? std::nullopt : IntegerKey(path[0]);
        if (!number) continue;
        const std::int64_t index = path.size() == 2 ? IntegerKey(path[1]).value_or(-1) : -1;
        if (*number == hand && path.size() == 1) {
            hw.summary = value.IsInteger() ? std::optional(value.AsInteger()) : std::nullopt;
            hw.summaryOfAnother = !value.IsInteger();
        } else if (*number == hand) {
            hw.played[index] = value;
        } else {
            hw.dealt[index] = value;
        }
    }
    for (const auto& [key, action] : EntriesOf(w.after[u"l"])) hw.last[IntegerKey(key).value_or(-1)] = action;
    return hw;
}

bool IsHuman(const QString& holder) { return !holder.trimmed().isEmpty() && holder != room::robotSeat; }

QString HolderOf(const Value& room, Seat seat) { return TextOf(room[u"p"][QString::number(seat.Index())]); }

MatchPtr Decode(const Caller& caller, const NodeWrite& w, const Value& room, const char* otherwise) {
    try {
        return caller.world.MatchOf(w.key, room);
    } catch (const std::exception&) {
        throw Refusal(ErrorCode::Denied, otherwise);
    }
}

// When the turn on which the write builds began: as the server noted it, or, where it has no note of that turn, at the
// room's time: the server's clock at the last write that stamped it, as every move of the game does.
Instant TurnBegan(const Caller& caller, const NodeWrite& w, const Match& match) {
    const Value noted = caller.world.Node(roots::turns, w.key);
    if (noted.IsMap() && IntegerOf(noted[u"turn"]) == match.turnStart) return FromUnixMs(IntegerOf(noted[u"at"]));
    const Value& time = w.before[u"t"];
    return time.IsInstant() ? time.AsInstant() : FromUnixMs(IntegerOf(time));
}

class Referee {
public:
    Referee(const Caller& caller, const NodeWrite& w, MatchPtr match)
        : caller(caller),
          w(w),
          rules(caller.world.Game().rules),
          match(std::move(match)),
          inactive(this->match->inactivePlayers),
          expired(Expired()) {}

    // Plays the actions in order.
    void Play(const Indexed& actions) {
        for (const auto& [index, value] : actions) {
            Action action(0);
            try {
                action = Action::FromValue(value);
            } catch (const std::exception&) {
                throw Refusal(ErrorCode::Denied, "Not an action that the game reads");
            }
            // The rules judge an action for the seat on turn, and so it is that seat's.
            const Seat seat = match->turn;
            bool legal = false;
            bool forced = false;
            try {
                legal = rules.IsLegal(*match, action);
                forced = legal && rules.IsForced(*match, action);
                if (legal) match->UpdateWithAction(action);
            } catch (const std::exception&) {
                legal = false;
            }
            Require(legal, "Not a move that the rules allow here");
            Judge(seat, forced);
        }
    }

    Match& Result() { return *match; }
    // The seats played for in their holder's absence, after that turn's time ran out.
    const std::set<int>& LateSeats() const { return late; }

private:
    bool Expired() const {
        const double seconds = match->byoyomi / 1000.0 + match->addedTime;
        const auto duration = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
        return caller.world.Now() + clockAllowance >= TurnBegan(caller, w, *match) + duration;
    }

    // The turn that had begun before the write is the only one whose time can have run out; the seat may have
    // several actions in it.
    // A forced action is a part of the move before it.
    void Judge(Seat seat, bool forced) {
        if (forced && firstSeat) return;
        if (!firstSeat) firstSeat = seat;
        stillFirstTurn = stillFirstTurn && seat == *firstSeat;
        const QString holder = HolderOf(w.before, seat);
        if (!IsHuman(holder)) return;
        const bool outOfTime = stillFirstTurn && expired;
        if (outOfTime) late.insert(seat.Index());
        // The table shows the seat of one who has left the room as empty, and plays it so.
        const bool present = room::HasMember(w.before, holder);
        if (holder == caller.id || !present || inactive[seat] || forced) return;
        Require(outOfTime, "Another player's move, before his time has run out");
    }

    const Caller& caller;
    const NodeWrite& w;
    const GameRules& rules;
    MatchPtr match;
    const PerSeat<bool> inactive;
    const bool expired;
    std::optional<Seat> firstSeat;
    bool stillFirstTurn = true;
    std::set<int> late;
};

bool MatchStartsUnchanged(const NodeWrite& w) { return w.before[u"s"] == w.after[u"s"]; }

// Only a move played late for a seat flags it inactive, and only its holder, or one who sits down there, clears the
// flag; the write that ends a match clears them all.
void CheckInactivity(const Caller& caller, const NodeWrite& w, const std::set<int>& late, bool endsMatch) {
    if (!w.Touches(u"i")) return;
    QStringList seats = ChangedKeys(w.before[u"i"], w.after[u"i"]);
    for (const QString& key : seats) {
        const Value& flag = w.after[u"i"][key];
        const auto seat = IntegerKey(key);
        Require(seat && *seat >= 0 && *seat < seatCount, "Not a seat");
        if (flag.IsNull()) {
            const bool holds =
                HolderOf(w.before, Seat(*seat)) == caller.id || HolderOf(w.after, Seat(*seat)) == caller.id;
            const bool seatChanges = HolderOf(w.before, Seat(*seat)) != HolderOf(w.after, Seat(*seat));
            Require(holds || seatChanges || (endsMatch && w.after[u"i"].IsNull()),
                    "Only the seat's holder says that he is back");
        } else {
            Require(flag == true && late.contains(static_cast<int>(*seat)),
                    "Only a move played for a player whose time ran out flags him inactive");
        }
    }
}

bool TouchesTheHands(const NodeWrite& w) {
    return std::ranges::any_of(
        w.changes, [](const Change& change) { return change.path[0] == u"l" || IntegerKey(change.path[0]); });
}

}  // namespace

void CheckMoves(const Caller& caller, const NodeWrite& w) {
    if (!TouchesTheHands(w)) {
        // Where the matches begun end ("s") is part of the match, which moves only with its hands.
        Require(MatchStartsUnchanged(w), "Only the end of a match begins another");
        return CheckInactivity(caller, w, {}, false);
    }

    // The first deal of a room that has none.
    if (w.before[u"0"].IsNull()) {
        Require(w.changes.size() > 0 &&
                    std::ranges::all_of(w.changes,
                                        [](const Change& change) {
                                            return !IntegerKey(change.path[0]) || change.path == QStringList{"0", "0"};
                                        }) &&
                    !w.Touches(u"l") && MatchStartsUnchanged(w),
                "A room's first hand starts with its deal");
        const MatchPtr dealt = Decode(caller, w, w.after, "Not a deal that the game reads");
        Require(dealt->h == 0 && dealt->a == 1, "A room's first hand starts with its deal");
        return CheckInactivity(caller, w, {}, false);
    }

    Referee referee(caller, w, Decode(caller, w, w.before, "The room's match cannot be read"));
    const std::int64_t hand = referee.Result().h;
    const std::int64_t begun = referee.Result().m;
    const HandWrite hw = ReadHandWrite(w, hand);
    Require(!hw.summaryOfAnother, "A hand's summary is a number");
    bool endsMatch = false;
    if (!hw.summary) {
        Require(MatchStartsUnchanged(w), "Only the end of a match begins another");
        referee.Play(hw.played);
        Require(!referee.Result().RoundOver(), "The move that ends a hand comes with the hand's summary");
    } else {
        referee.Play(hw.last);
        Match& ended = referee.Result();
        Require(ended.RoundOver(), "The hand has not ended");
        Require(*hw.summary == ended.CreateSummary(), "Not the summary of the hand as it was played");
        Require(hw.dealt.size() == 1 && hw.dealt.contains(0), "The next hand starts with its deal");
        endsMatch = ended.Over(true);
        const ValueMap expected = [&] {
            ValueMap starts = EntriesOf(w.before[u"s"]);
            if (endsMatch) starts[QString::number(begun)] = hand + 1;
            return starts;
        }();
        Require(EntriesOf(w.after[u"s"]) == expected, "The match ends where its last hand does, and not before");
    }
    const MatchPtr next = Decode(caller, w, w.after, "The room's match would be unreadable");
    Require(!hw.summary || (next->h == hand + 1 && next->a == 1),
            "The next hand starts with a deal that the game reads");
    CheckInactivity(caller, w, referee.LateSeats(), endsMatch);
}

}  // namespace tavlo::server
