/*
 * Turns the fields of a stored user into an immutable User, or into null, with the title's
 * defaults, the rules and the current year and time to decode against.
 */
#include "accounts/profile_reader.h"

#include "accounts/title_catalogue.h"
#include "core/account_state.h"
#include "core/game_rules.h"
#include "platform/base/log.h"
#include "rooms/server_time.h"

namespace tavlo {

UserPtr ProfileReader::Read(const Value& fields) const {
    if (!fields.IsMap()) return nullptr;
    const ProfileContext defaults{.defaultTheme = title.defaultTheme,
                                  .defaultTable = title.defaultTable,
                                  .defaultCards = title.defaultCards,
                                  .leaderboard_comp = context.rules.leaderboard_comp(),
                                  .year = Year(),
                                  .now = context.clock.UtcNow()};
    try {
        return std::make_shared<const User>(User::FromDocument(fields.AsMap(), defaults));
    } catch (const DecodeError& error) {
        TAVLO_DEBUG() << "[PROFILE] " << fields["userId"].ToString() << " cannot be read: " << error.what();
        return nullptr;
    }
}

int ProfileReader::Year() const {
    // With an account the year follows server time in UTC, without one the local date. Near New
    // Year they differ: 23:30 UTC on 31 December is already January at UTC+3.
    if (context.account.myAccount()) return UtcDate(context.time.GetServerTime()).year();
    return ToDateTime(context.clock.UtcNow()).toLocalTime().date().year();
}

}  // namespace tavlo
