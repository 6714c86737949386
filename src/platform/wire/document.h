#pragma once

#include <compare>
#include <cstdint>

#include "platform/base/value.h"

// Whatever checks its input here throws a Refusal.
namespace tavlo {

struct DocumentPath {
    QString collection;
    QString id;

    bool operator==(const DocumentPath&) const = default;
    bool operator<(const DocumentPath& other) const {
        return collection != other.collection ? collection < other.collection : id < other.id;
    }
};

// Refuses a name that is empty, too long or holds a slash.
void CheckDocumentPath(const DocumentPath& path);

struct Document {
    QString id;
    Value fields;              // A map, or null for a document that does not exist.
    std::int64_t version = 0;  // Differs after every write; 0 while the document does not exist.

    bool Exists() const { return fields.IsMap(); }
};

// How a document stands in a reply.
Value ToValue(const Document& document);
Document ToDocument(const Value& value);

struct DocumentWrite {
    enum class Kind {
        Set,     // Replaces the document.
        Merge,   // Writes the given fields, map into map, and keeps the rest.
        Update,  // The keys are dotted paths, each replaced. The document must exist.
        Delete,
    };

    Kind kind = Kind::Set;
    DocumentPath path;
    ValueMap fields = {};
};

// The fields after the write, with every placeholder resolved; null stands for no document on both sides.
// Updating a missing document is ErrorCode::NotFound.
Value ApplyWrite(const Value& before, const DocumentWrite& write, Instant now);

// What a transaction has read. Its writes are refused as a conflict unless the version still stands.
struct Precondition {
    DocumentPath path;
    std::int64_t version = 0;
};

// The server answers only those for which it keeps an index.
struct DocumentQuery {
    enum class Match {
        Prefix,  // Ascending by the field.
        Equal,
        Contains,  // The field is a list. Descending by "t".
    };

    QString collection;
    QString field;
    Match match = Match::Equal;
    QString value;
    int limit = 0;        // 0 leaves it to the server.
    QString except = {};  // The id of a document to leave out.
    QString after = {};   // The id of the last document of the previous page.
};

}  // namespace tavlo
