/*
 * Fetches the current year's leaderboard document and turns its lists into profiles, one vector
 * per board. Read also passes the document's time stamp to AccountState. Lookups work on what the
 * last read left, and find nothing before it.
 */
#include "accounts/leaderboards.h"

#include <algorithm>

#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

constexpr std::ptrdiff_t topPlaces = 10;

}  // namespace

void Leaderboards::FetchLeaderboardCompact() {
    // The year is the player's local one: at 22:30 UTC on 31 December, a player three hours ahead
    // already gets the new year's board.
    const int year = ToDateTime(context.clock.UtcNow()).toLocalTime().date().year();
    const auto answered = [this](const Error& error, const Document& document) {
        if (!error) return Read(document.fields);
        TAVLO_DEBUG() << "[LEADERBOARD] " << error.message;
    };
    context.documents.Get({"Leaderboards", QString::number(year)}, {this, answered});
}

void Leaderboards::Read(const Value& fields) {
    const Value& time = fields["time"];
    context.account.SetLeaderboardTime(time.IsInstant() ? time.AsInstant() : context.clock.UtcNow());

    // In the order of the Board enum, whose values index the array.
    const std::array<QString, 4> keys{"stars", "trophyCount", context.rules.leaderboard_comp() + "Weekly",
                                      "winsWeekly"};
    leaderboards = {};
    for (std::size_t board = 0; board < keys.size(); ++board) {
        const Value& entries = fields[keys[board]];
        if (!entries.IsList()) return;
        for (const Value& entry : entries.AsList()) {
            if (UserPtr user = profiles.Read(entry)) leaderboards[board].push_back(std::move(user));
        }
    }
    emit Fetched();
}

bool Leaderboards::IsTopUser(const QString& userId) const {
    // Shortening both sides lets a full id match a short one.
    const auto isThem = [shortId = ShortenID(userId)](const UserPtr& user) { return ShortenID(user->id) == shortId; };
    return std::ranges::any_of(leaderboards, [&](const std::vector<UserPtr>& board) {
        // A board of 7 is searched to its end, as stepping 10 places would run past it.
        return std::any_of(board.begin(), board.begin() + std::min(topPlaces, std::ssize(board)), isThem);
    });
}

}  // namespace tavlo
