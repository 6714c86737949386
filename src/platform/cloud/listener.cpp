/*
 * Records a value before handing it on, so a nested repeat is dropped.
 */
#include "platform/cloud/listener.h"

#include "platform/cloud/callback.h"

namespace tavlo {

void Watcher::Show(const Value& value) {
    if (shown == std::optional(value)) return;
    shown = value;
    RunGuarded([&] { handler(value); });
}

}  // namespace tavlo
