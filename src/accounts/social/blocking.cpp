/*
 * Blocks and unblocks players by writing to both users' documents in a single batch, and tells
 * from the loaded account who is blocked. Nothing here changes that account in memory, so
 * IsBlocked reflects a block once the account itself is updated.
 */
#include "accounts/social/blocking.h"

#include <algorithm>

#include "accounts/profile_reader.h"
#include "accounts/social/refusal.h"
#include "core/banners.h"
#include "core/constants.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {

bool Blocking::IsBlocked(const QString& userId) const {
    const UserPtr me = context.account.myAccount();
    return me && std::ranges::find(me->blockedPlayers, userId, &User::id) != me->blockedPlayers.end();
}

void Blocking::UpdateBlockedPlayers(const User& user, bool add, Done done) {
    if (const Error refusal = RefusalToAddress(context.account, user.id))
        return FailSoon(context.clock, this, done, refusal);

    const UserPtr me = context.account.myAccount();
    // Removal is not held to the limit, so a full list can still be shortened. `me` is used
    // unchecked: it relies on RefusalToAddress to refuse when no account is loaded.
    if (add && std::ssize(me->blockedPlayers) >= blocked_limit) {
        context.banners.ShowBanner(
            {"You've reached the limit for number of blocked players", "لقد وصلت الحد الاقصى لحجم قائمة الحظر"});
        return FailSoon(context.clock, this, done, {ErrorCode::ListFull, "Too many blocked players"});
    }

    const Value entry = add ? Value(user.ShortDict()) : Value::DeleteField();
    const Value blockedBy = add ? Value::ArrayUnion({me->id}) : Value::ArrayRemove({me->id});
    Batch batch;
    // The dotted path addresses one entry of the map and leaves the other blocked players as they
    // are.
    batch.Update(UserDocument(me->id), {{"blockedPlayers." + user.id, entry}});
    batch.Update(UserDocument(user.id), {{"blockedBy", blockedBy}});
    context.documents.Commit(std::move(batch), std::move(done));
}

void Blocking::UpdateOthersBlockedBy() {
    const UserPtr me = context.account.myAccount();
    if (!me || me->blockedByInitialized) return;

    Batch batch;
    // The flag shares the batch with the entries it vouches for. It is written even when nobody is
    // blocked, so that later calls end at the check above.
    batch.Update(UserDocument(context.account.GetUserId()), {{"blockedByInitialized", true}});
    for (const User& blocked : me->blockedPlayers) {
        batch.Update(UserDocument(blocked.id), {{"blockedBy", Value::ArrayUnion({me->id})}});
    }
    const auto log = [](const Error& error) { TAVLO_DEBUG() << (error ? error.message : "BLOCKED BY INITIATED"); };
    context.documents.Commit(std::move(batch), {this, log});
}

}  // namespace tavlo
