#pragma once

#include <memory>

#include "server/base/options.h"
#include "server/store/store.h"

namespace tavlo::server {

QString DatabasePath(const QString& dataDir);

// For the one server of a data folder, which is created if need be and locked for as long as the store lives.
// A damaged or newer database, or another title's, is left as it is. Throws StartError.
std::unique_ptr<Store> OpenStore(const Options& options);

// For an operator's command, beside the server. Throws StartError.
std::unique_ptr<Store> OpenExistingStore(const QString& dataDir);

}  // namespace tavlo::server
