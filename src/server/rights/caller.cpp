/*
 * Answers who a caller is and what they may claim, from the profile and room that the world holds
 * when asked. The free functions take a profile already at hand, and Require turns a failed test
 * into a Refusal.
 */
#include "server/rights/caller.h"

#include "core/user.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"
#include "server/tree/shapes.h"

namespace tavlo::server {

Value Caller::Profile() const { return world.Fields({collections::users, id}); }

bool Caller::IsAdministrator() const { return MakesAdministrator(Profile()); }

bool Caller::IsBanned() const {
    const Value until = Profile()["bannedUntil"];
    // A ban ends at its very instant: until 12:00, it no longer holds at 12:00. Without an instant
    // there is no ban.
    return until.IsInstant() && until.AsInstant() > world.Now();
}

bool Caller::IsMemberOf(const QString& roomId) const { return room::HasMember(world.Node(roots::rooms, roomId), id); }

bool MakesAdministrator(const Value& profile) { return profile["admin"] == true; }

bool CountsAmongFriends(const Value& profile, const QString& userId) { return Lists(profile["friends"], userId); }

bool ShowsWriter(const Caller& writer, const Value& name, const Value& marks) {
    const Value profile = writer.Profile();
    try {
        const ValueMap card = User::FromDocument(EntriesOf(profile), {}).ShortDict();
        return name == card.At("h") && (marks.IsNull() || marks == card.At("p"));
    } catch (const DecodeError&) {
        // A profile that cannot be decoded vouches for no name.
        return false;
    }
}

void Require(bool allowed, const char* otherwise) {
    if (!allowed) throw Refusal(ErrorCode::Denied, otherwise);
}

}  // namespace tavlo::server
