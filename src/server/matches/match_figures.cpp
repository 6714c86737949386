#include "server/matches/match_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calendar.h"
#include "core/game_rules.h"
#include "core/ranks.h"
#include "core/room_settings.h"
#include "platform/base/utility.h"
#include "platform/wire/tree.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

// Null unless the room's match has ended, which only the write that ends it may say (see EndsTheMatch). Throws when it
// cannot be read.
MatchPtr FinishedMatch(const GameRules& rules, const Value& room) {
    if (!room::IsFinished(room) || !room.IsMap()) return nullptr;
    return rules.CreateMatch(ToDeliveredForm(room));
}

struct Tally {
    void Add(const QString& name, std::int64_t amount, bool weeklyToo) {
        fields[name] = amount;
        if (weeklyToo) fields[WeeklyField(name, time)] = amount;
    }

    Instant time;
    ValueMap fields = {};
};

class FigureReader {
public:
    FigureReader(const FigureSources& sources, const Value& room, const Match& match)
        : rules(sources.rules),
          leavePenalty(sources.leavePenalty),
          room(room),
          match(match),
          open(RoomSettings::Unpack(room[u"h"]).seatingPermissions == Seating::Free),
          special(rules.IsSaimah(match)),
          counted(sources.now) {}

    // Empty for a seat whose holder gets nothing. One who held the seat to the end is there when the room still has
    // him.
    ValueMap Read(Seat seat, const QString& id, std::int64_t stars, const ValueMap& with, bool heldToTheEnd) const {
        const bool won = rules.HasWon(seat, match);
        Tally tally{counted};
        ValueMap playedWith;
        if (heldToTheEnd && room::HasMember(room, id)) {
            playedWith = with;
            tally.Add("totalMatches", 1, false);
            tally.Add("stars", CountedStep(stars, rules.GetReceivedPoints(seat, stars, match)), false);
            tally.Add(won ? "wins" : "loses", 1, open);
            if (special) tally.Add(rules.weekly_comp() + (won ? "s" : "Loses"), 1, open);
        } else if (open && rules.HasAbandoned(seat)) {
            const double multiplier = GetLoseMultiplier(GetRankFromStars(stars));
            tally.Add("totalMatches", 1, true);
            tally.Add("stars", CountedStep(stars, std::lround(multiplier * leavePenalty)), false);
            tally.Add("leaves", 1, true);
            // The profile's share of matches left early.
            tally.Add("runs", 1, false);
            tally.Add(rules.weekly_comp() + "Loses", special && !won ? 1 : 0, true);
        } else {
            return {};
        }
        return {{"fields", std::move(tally.fields)}, {"with", std::move(playedWith)}};
    }

private:
    const GameRules& rules;
    const int leavePenalty;
    const Value& room;
    const Match& match;
    const bool open;
    const bool special;
    const Instant counted;
};

const Value& HolderAt(const Value& roster, Seat seat) { return roster[QString::number(seat.Index())]; }

}  // namespace

QString HolderOf(const Value& roster, Seat seat) { return TextOf(HolderAt(roster, seat)[u"i"]); }

bool IsHuman(const QString& holder) { return !holder.isEmpty() && holder != room::robotSeat; }

QStringList CountedHumans(const Value& roster) {
    QStringList humans;
    for (const Seat seat : allSeats) {
        const QString id = HolderOf(roster, seat);
        if (IsHuman(id) && !humans.contains(id)) humans << id;
    }
    for (const auto& [id, seat] : EntriesOf(roster[goneFromTheRoster])) {
        if (IsHuman(id) && !humans.contains(id)) humans << id;
    }
    return humans;
}

std::int64_t CountedStep(std::int64_t current, std::int64_t step) {
    constexpr std::int64_t least = std::numeric_limits<int>::min();
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    std::int64_t sum = 0;
    if (__builtin_add_overflow(current, step, &sum)) {
        sum = step > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return std::clamp(sum, std::min(least, current), std::max(most, current)) - current;
}

// Whoever wrote the room could have written anything into it, and the rules read only what a game writes.
ValueMap ReadFinishedMatch(const FigureSources& sources, const Value& room, const Value& roster) try {
    const MatchPtr match = FinishedMatch(sources.rules, room);
    if (!match) return {};
    const FigureReader reader(sources, room, *match);
    ValueMap figures;
    for (const Seat seat : allSeats) {
        const QString id = HolderOf(roster, seat);
        const Value stars = IsHuman(id) ? sources.accountStars(id) : Value();
        if (!stars.IsInteger() || figures.Contains(id)) continue;
        ValueMap with;
        for (const Seat other : allSeats) {
            const QString otherId = HolderOf(roster, other);
            const Value& shortMap = HolderAt(roster, other)[u"m"];
            // One bad short map would make the account unreadable.
            if (IsHuman(otherId) && otherId != id && IsShortMap(shortMap)) with[otherId] = shortMap;
        }
        if (ValueMap read = reader.Read(seat, id, stars.AsInteger(), with, true); !read.empty())
            figures[id] = std::move(read);
    }
    for (const auto& [id, seatIndex] : EntriesOf(roster[goneFromTheRoster])) {
        const Seat seat(static_cast<int>(std::clamp<std::int64_t>(IntegerOf(seatIndex), -1, seatCount)));
        const bool heldAgain = std::ranges::any_of(allSeats, [&](Seat each) { return HolderOf(roster, each) == id; });
        if (!seat.IsValid() || heldAgain || figures.Contains(id)) continue;
        const Value stars = sources.accountStars(id);
        if (!stars.IsInteger()) continue;
        if (ValueMap read = reader.Read(seat, id, stars.AsInteger(), {}, false); !read.empty())
            figures[id] = std::move(read);
    }
    return figures;
} catch (const std::exception&) {
    return {};
}

// The stored hand no longer tells how it ended (all tricks to one side ends a match whatever the totals), so the match
// is read as it stood before the write and given the write's last actions, as the finishing client has it.
bool EndsTheMatch(const Title& title, const Value& before, const Value& after) try {
    const ValueMap& last = EntriesOf(after[u"l"]);
    if (!before.IsMap() || last.empty()) return false;
    const MatchPtr match = title.rules.CreateMatch(ToDeliveredForm(before));
    for (const auto& [index, action] : last) match->UpdateWithAction(Action::FromValue(action));
    const auto emptied = [&](Seat seat) {
        return TextOf(after[u"p"][QString::number(seat.Index())]) == (match->Excluded(seat) ? u" " : u"");
    };
    return match->RoundOver() && match->Over(true) && std::ranges::all_of(allSeats, emptied);
} catch (const std::exception&) {
    return false;
}

Value ReadTableResult(const Title& title, const Value& room) try {
    const MatchPtr match = FinishedMatch(title.rules, room);
    if (!match) return {};
    return ValueMap{{"r", title.rules.HasWon(Seat(0), *match)}, {"s", Join("|", match->scores)}};
} catch (const std::exception&) {
    return {};
}

}  // namespace tavlo::server
