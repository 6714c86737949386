#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/wire/document.h"

namespace tavlo::server {

// The documents that one request goes through, loaded for it off the event loop while it waits: decoding one of many
// small values holds the loop far longer than reading it. One that is written or undone meanwhile is dropped from here,
// and loaded again where the request needs it, as is one that the worker could not read.
struct Prefetched {
    std::map<DocumentPath, Document> documents;
    std::set<DocumentPath> stale;
};
using PrefetchedPtr = std::shared_ptr<Prefetched>;

}  // namespace tavlo::server
