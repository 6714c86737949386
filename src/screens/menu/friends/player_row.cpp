/*
 * Makes a list row from a user and the menu's shared state, with the crown taken from the
 * leaderboards and the presence worked out for the clock's current time; note and selected are
 * left for the list to set.
 */
#include "screens/menu/friends/player_row.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/ranks.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {

PlayerRow PlayerRow::Of(const User& user, const MenuContext& context) {
    return {.userId = user.id,
            .handle = GetFullHandle(user),
            .avatar = user.avatar,
            .rank = GetRankFromStars(user.stars),
            .crowned = context.users.leaderboards.IsTopUser(user.id),
            .presence = PresenceStatus::Of(user, context.account, context.clock.UtcNow())};
}

}  // namespace tavlo
