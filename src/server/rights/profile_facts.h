#pragma once

#include <map>
#include <memory>

#include "platform/wire/document.h"

namespace tavlo::server {

class Documents;

// What listeners' views must know of players' profiles besides what they show: whether the listener is an
// administrator, and whether a player counts him among his friends. A view is asked at every delivery, long after its
// listen was paid for, so it may load nothing: each fact is read from the profile once, through the meter of the listen
// that needs it, and from then on taken from every commit of that profile. A change of a fact is seen from the next
// delivery on, as if the profile had been loaded then. Listeners of one fact share it, and it lives as long as one of
// them does.
class ProfileFacts {
public:
    using Fact = std::shared_ptr<const bool>;

    explicit ProfileFacts(Documents& documents);

    // Each loads the profile, unless the fact is kept already, while a request is served.
    Fact Administrator(const QString& userId);
    Fact CountsAmongFriends(const QString& userId, const QString& friendId);

private:
    // Whose profile, and whom it counts among his friends: nobody for whether he is an administrator.
    using Key = std::pair<QString, QString>;

    static bool Holds(const Key& key, const Value& profile);
    Fact Keep(const Key& key);
    void OnCommitted(const DocumentPath& path, const Value& fields);
    void SweepIfGrown();

    Documents& documents;
    std::map<Key, std::weak_ptr<bool>> kept;
    // The dead are swept out once the facts have doubled, so that they never outnumber the living by much.
    std::size_t sweepAt = 64;
};

}  // namespace tavlo::server
