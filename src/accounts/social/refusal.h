#pragma once

#include "accounts/failure.h"
#include "core/account_state.h"
#include "core/ids.h"

namespace tavlo {

// Why nothing can be written to that player, if so. Ids come from links, pushes and other players' entries.
inline Error RefusalToAddress(const AccountState& account, const QString& otherId) {
    if (!account.myAccount()) return NoAccount();
    if (!IsSafeId(otherId) || otherId == account.GetUserId()) return {ErrorCode::BadRequest, "Not another player's id"};
    return {};
}

}  // namespace tavlo
