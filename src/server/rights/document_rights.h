#pragma once

#include "server/rights/caller.h"

// Who may do what with documents. Whatever is not allowed here is refused, by throwing a Refusal.
namespace tavlo::server {

// Who reads a document, as far as what he may read of it depends on him.
struct Reader {
    const QString& id;
    // Looked at only where AsksAdministrator says that it matters.
    bool administrator = false;
};

// Whether what the reader may read of the document depends on his being an administrator.
bool AsksAdministrator(const QString& readerId, const DocumentPath& path);
// As much of the fields as the reader may read.
Value VisibleFields(const Reader& reader, const DocumentPath& path, const Value& fields);
// The same for a request, which looks at its caller's profile only where that matters.
Value VisibleFields(const Caller& caller, const DocumentPath& path, const Value& fields);
// Allows only queries that have an index.
void CheckQuery(const Caller& caller, const DocumentQuery& query);
// The fields after the write. An update of a missing document is ErrorCode::NotFound, whoever asks.
Value ApplyPermitted(const Caller& caller, const Value& before, const DocumentWrite& write);

}  // namespace tavlo::server
