/*
 * Answers yes-or-no questions about profiles through shared flags that commits keep current. Keep
 * loads a profile only when no one holds its flag any more; OnCommitted later rewrites that same
 * flag in place, so its holders see the change without asking again. The map's weak pointers never
 * prolong a flag's life.
 */
#include "server/rights/profile_facts.h"

#include "server/base/names.h"
#include "server/documents/documents.h"
#include "server/rights/caller.h"

namespace tavlo::server {

ProfileFacts::ProfileFacts(Documents& documents) : documents(documents) {
    documents.Observe(std::bind_front(&ProfileFacts::OnCommitted, this));
}

ProfileFacts::Fact ProfileFacts::Administrator(const QString& userId) { return Keep({userId, {}}); }

ProfileFacts::Fact ProfileFacts::CountsAmongFriends(const QString& userId, const QString& friendId) {
    return Keep({userId, friendId});
}

bool ProfileFacts::Holds(const Key& key, const Value& profile) {
    const auto& [userId, friendId] = key;
    return friendId.isEmpty() ? MakesAdministrator(profile) : server::CountsAmongFriends(profile, friendId);
}

ProfileFacts::Fact ProfileFacts::Keep(const Key& key) {
    std::weak_ptr<bool>& place = kept[key];
    if (Fact alive = place.lock()) return alive;
    const auto fact = std::make_shared<bool>(Holds(key, documents.Get({collections::users, key.first}).fields));
    place = fact;
    // The local pointer still holds the new fact, so this sweep cannot erase its entry.
    SweepIfGrown();
    return fact;
}

void ProfileFacts::OnCommitted(const DocumentPath& path, const Value& fields) {
    if (path.collection != collections::users) return;
    // An empty friend id sorts first, so the scan begins at the administrator fact and meets all
    // of this user's keys in one run.
    for (auto entry = kept.lower_bound({path.id, {}}); entry != kept.end() && entry->first.first == path.id;) {
        if (const std::shared_ptr<bool> fact = entry->second.lock()) {
            *fact = Holds(entry->first, fields);
            ++entry;
        } else {
            entry = kept.erase(entry);
        }
    }
}

void ProfileFacts::SweepIfGrown() {
    if (kept.size() < sweepAt) return;
    std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
    // With 100 entries left the next sweep waits for 200; with 10, for 64.
    sweepAt = std::max<std::size_t>(64, 2 * kept.size());
}

}  // namespace tavlo::server
