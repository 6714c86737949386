#pragma once

#include "platform/wire/document.h"
#include "platform/wire/error.h"

namespace tavlo {
class Match;
}

namespace tavlo::server {

struct Title;

// All that a right may look at: the state before the request that is being judged.
class World {
public:
    virtual ~World() = default;

    virtual const Title& Game() const = 0;
    virtual Instant Now() const = 0;
    virtual Value Fields(const DocumentPath& path) = 0;
    virtual Value Node(const QString& root, const QString& key) const = 0;
    virtual bool IsHandleTaken(const QString& handleLower) = 0;
    // Whether an account other than this user's is found under the key in that index of "Users".
    virtual bool IsTakenByAnother(const QString& field, const QString& key, const QString& userId) = 0;
    // The rater saw the end of a match that the target played, and has not rated him for it yet.
    virtual bool MayRate(const QString& raterId, const QString& targetId) const = 0;
    // The user has gone into the room's voice and not yet told its table so.
    virtual bool OwesVoiceNotice(const QString& roomId, const QString& userId) const = 0;
    // A copy of the match that a room's node holds, as the title's rules read it. Throws when they cannot.
    virtual std::shared_ptr<Match> MatchOf(const QString& roomId, const Value& room) = 0;
};

// The user whose request is being judged.
struct Caller {
    const QString& id;
    World& world;

    Value Profile() const;
    bool IsAdministrator() const;
    bool IsBanned() const;
    bool IsMemberOf(const QString& roomId) const;
};

// What a player's profile says of him, as every right reads it.
bool MakesAdministrator(const Value& profile);
bool CountsAmongFriends(const Value& profile, const QString& userId);

// The writer as every client reads his own profile: his name, and, unless they are null, the marks of a verified player
// or a tester. What he writes about himself where others read it must say the same, or it would pass him off as
// somebody else.
bool ShowsWriter(const Caller& writer, const Value& name, const Value& marks = {});

// Throws a Refusal with ErrorCode::Denied unless allowed.
void Require(bool allowed, const char* otherwise);

}  // namespace tavlo::server
