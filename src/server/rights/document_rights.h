#pragma once

#include "server/rights/caller.h"

// Who may do what with documents. Whatever is not allowed here is refused, by throwing a Refusal.
namespace tavlo::server {

// As much of the fields as the caller may read.
Value VisibleFields(const Caller& caller, const DocumentPath& path, const Value& fields);
// Allows only queries that have an index.
void CheckQuery(const Caller& caller, const DocumentQuery& query);
// The fields after the write. An update of a missing document is ErrorCode::NotFound, whoever asks.
Value ApplyPermitted(const Caller& caller, const Value& before, const DocumentWrite& write);

}  // namespace tavlo::server
