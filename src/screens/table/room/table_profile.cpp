/*
 * Fetches a user by id behind the dialogs' blocker, fills the profile card with the result and
 * moves the table to the "PlayerProfile" panel. Callers that already hold the user skip the fetch
 * and enter at Show.
 */
#include "screens/table/room/table_profile.h"

#include "accounts/user_manager.h"
#include "core/s.h"
#include "rooms/room_controller.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/table/table_navigation.h"
#include "table/game.h"

namespace tavlo {

TableProfile::TableProfile(const ScreenContext& context)
    : card({context.game.s->title.project(), context.account, context.rooms.time, context.users.social, context.device,
            context.banners, context.audio, context.dialogs.confirmation}),
      context(context) {}

void TableProfile::Open(const QString& userId) {
    context.dialogs.blocker.SetActive(true);
    const auto open = [this](const Error&, const UserPtr& user) {
        // Lifted before the user is looked at, so a failed lookup gives the screen back too.
        context.dialogs.blocker.SetActive(false);
        if (user) Show(*user);
    };
    context.users.cache.GetUserById(userId, {this, open});
}

void TableProfile::Show(const User& user) {
    const bool live = context.state.online && !context.state.isWatching;
    card.PrepareUserProfile(user, {.onSubmitReport = live ? onSubmitReport : nullptr});
    context.navigation.NavigateTo("PlayerProfile");
}

}  // namespace tavlo
