/*
 * Holds its watchers weakly, so a value reaches a handler only while its listener is kept.
 */
#include "platform/cloud/feed.h"

#include "platform/base/clock.h"

namespace tavlo {

Listener Feed::Listen(Watcher::Handler handler) {
    auto watcher = std::make_shared<Watcher>(std::move(handler));
    std::erase_if(watchers, [](const auto& other) { return other.expired(); });
    watchers.push_back(watcher);
    clock.Post(&owner, [this, weak = watchers.back()] {
        if (const auto alive = weak.lock(); alive && current) alive->Show(Value(*current));
    });
    return Listener(std::move(watcher));
}

void Feed::Publish(const Value& value) {
    current = value;
    // Goes over a copy, since a handler may call Listen or Reset and so change the list during the
    // loop.
    for (const auto& weak : std::vector(watchers)) {
        if (const auto watcher = weak.lock()) watcher->Show(value);
    }
}

void Feed::Reset() {
    current.reset();
    watchers.clear();
}

}  // namespace tavlo
