#include "server/rights/caller.h"

#include "server/names.h"
#include "server/tree/room_node.h"

namespace tavlo::server {

Value Caller::Profile() const { return world.Fields({collections::users, id}); }

bool Caller::IsAdministrator() const { return Profile()["admin"] == true; }

bool Caller::IsBanned() const {
    const Value until = Profile()["bannedUntil"];
    return until.IsInstant() && until.AsInstant() > world.Now();
}

bool Caller::IsMemberOf(const QString& roomId) const { return room::HasMember(world.Node(roots::rooms, roomId), id); }

void Require(bool allowed, const char* otherwise) {
    if (!allowed) throw Refusal(ErrorCode::Denied, otherwise);
}

}  // namespace tavlo::server
