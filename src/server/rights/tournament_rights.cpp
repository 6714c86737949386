#include "server/rights/tournament_rights.h"

#include "core/ranks.h"
#include "server/base/values.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

bool HasBegun(const Value& tournament) { return !tournament["0"].IsNull(); }

bool IsRegistrationOpen(const Value& tournament, Instant now) {
    const Instant created = FromUnixMs(-IntegerOf(tournament["t"]));
    const Instant opens = created + std::chrono::minutes(IntegerOf(tournament["tr"]));
    const Instant deadline = opens + std::chrono::minutes(IntegerOf(tournament["td"]));
    return now >= opens && now < deadline && !HasBegun(tournament);
}

bool HasFreePlace(const Value& tournament) {
    return std::ssize(EntriesOf(tournament["u"])) < IntegerOf(tournament["x"]);
}

bool HasTheRank(const Caller& caller, const Value& tournament) {
    return GetIndexOfRank(GetRankFromStars(IntegerOf(caller.Profile()["stars"]))) >= IntegerOf(tournament["q"]);
}

// Each registration and withdrawal writes one more than the count that its writer read in "c", and never more than one
// above the stored count. The writer's copy may be behind: two that read the same count write the same one, and a
// withdrawal after a failed fee writes the count read before the registration, so a lower count is the later write.
bool CountsOnce(const NodeWrite& w) {
    const Value& count = w.after["c"];
    return count.IsInteger() && count.AsInteger() >= 0 && count.AsInteger() <= IntegerOf(w.before["c"]) + 1;
}

bool WritesOnlyOwnEntry(const Caller& caller, const NodeWrite& w) {
    return w.Touches(u"u") && CountsOnce(w) && std::ranges::all_of(w.changes, [&](const Change& change) {
               return change.path == Path{"u", caller.id} || change.path == Path{"c"};
           });
}

// Only once, since the fee is paid after each registration that succeeds. The entry goes into the table's room as the
// player's seat, under his own name.
bool Registers(const Caller& caller, const NodeWrite& w) {
    const Value& entry = w.after["u"][caller.id];
    return WritesOnlyOwnEntry(caller, w) && !caller.IsBanned() && w.before["u"][caller.id].IsNull() &&
           IsRegistration(entry) && ShowsWriter(caller, entry["h"], entry["p"]) &&
           IsRegistrationOpen(w.before, caller.world.Now()) && HasFreePlace(w.before) && HasTheRank(caller, w.before);
}

bool Withdraws(const Caller& caller, const NodeWrite& w) {
    return WritesOnlyOwnEntry(caller, w) && !w.before["u"][caller.id].IsNull() && w.after["u"][caller.id].IsNull() &&
           !HasBegun(w.before);
}

}  // namespace

bool MayWriteTournament(const Caller& caller, const NodeWrite& write) {
    // A table's result is the server's, from the match that was played there.
    return !write.before.IsNull() && (Registers(caller, write) || Withdraws(caller, write));
}

}  // namespace tavlo::server
