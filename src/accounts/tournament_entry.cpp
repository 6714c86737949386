/*
 * Adds the own player to a tournament or removes them, after checking that there is an account and
 * that the id can stand in a path.
 */
#include "accounts/tournament_entry.h"

#include "accounts/failure.h"
#include "core/account_state.h"
#include "core/ids.h"
#include "platform/cloud/messaging.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"

namespace tavlo {

void TournamentEntry::RegisterForTournament(const QString& id, qint64 checksum, Done done, bool unregister) {
    const auto me = context.account.myAccount();
    if (!me) return FailSoon(context.clock, this, done, NoAccount());
    if (!IsSafeId(id)) return FailSoon(context.clock, this, done, {ErrorCode::BadRequest, "Not a tournament's id"});

    ValueMap entry = me->ShortDict();
    entry["k"] = context.messaging.Token();
    // Entry and counter travel in one update. An empty value in place of the entry takes the
    // player off the list, and a `checksum` of 7 stores 8 in both cases.
    const ValueMap update{{"u/" + context.account.GetUserId(), unregister ? Value() : Value(entry)},
                          {"c", checksum + 1}};
    context.realtime.Update(TournamentPath(id), update, std::move(done));
}

}  // namespace tavlo
