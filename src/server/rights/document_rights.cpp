/*
 * Judges reading, querying and writing of documents by matching each request against tables of
 * rights. A write to a tabled collection passes in turn the test of who may write it, the making
 * of the resulting document, and a test of that result against what stood before. "Users" has no
 * row, so each function that looks up a collection's rights turns it aside first. A request that
 * fits no rule ends in a thrown Refusal, which leaves the caller no value to use.
 */
#include "server/rights/document_rights.h"

#include <algorithm>

#include "core/ids.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/rights/chat_rights.h"
#include "server/rights/history_rule.h"
#include "server/rights/public_profile.h"
#include "server/rights/user_rights.h"

namespace tavlo::server {
namespace {

using Match = DocumentQuery::Match;

// Holds references only, so it must not outlive the check it is passed to.
struct Edit {
    const Value& before;
    const Value& after;
    const QString& id;
};

bool Anybody(const Caller&, const QString&) { return true; }
bool Nobody(const Caller&, const QString&) { return false; }
bool Themselves(const Caller& caller, const QString& userId) { return caller.id == userId; }
bool Administrators(const Caller& caller, const QString&) { return caller.IsAdministrator(); }
bool TheTwoPlayers(const Caller& caller, const QString& chatId) { return TakesPartIn(caller.id, chatId); }

// A history's id is its room's, followed by the number of the match.
bool RoomMembers(const Caller& caller, const QString& historyId) {
    // The id is cut at a fixed length: the first room_id_max_length characters name the room, and
    // what follows must read as an integer, or membership is not even looked up.
    return IntegerKey(historyId.mid(room_id_max_length)) && caller.IsMemberOf(historyId.left(room_id_max_length));
}

// Refuses a write that leaves no document behind, so even one who may write here cannot delete.
bool Keeps(const Caller&, const Edit& edit) { return !edit.after.IsNull(); }
bool Converses(const Caller& caller, const Edit& edit) { return MayChangeChat(caller, edit.before, edit.after); }
// Since nothing may have stood there before, a report can be filed but not changed afterwards,
// even by its reporter.
bool FilesOwnReport(const Caller& caller, const Edit& edit) {
    return edit.before.IsNull() && edit.after["reporter"] == caller.id;
}
// The check throws its own Refusal with the precise reason; true is returned only to fit the
// table.
bool RecordsHands(const Caller& caller, const Edit& edit) {
    CheckHistoryWrite(caller, edit.id, edit.before, edit.after);
    return true;
}

using Who = bool (*)(const Caller&, const QString& id);

// Who reads a collection's documents. Only administrators' reading depends on more than the reader's id, and a
// listener's view must know that beforehand.
enum class Readers { Anybody, TheTwoPlayers, Administrators, Nobody };

bool MayRead(Readers readers, const Reader& reader, const QString& id) {
    switch (readers) {
        case Readers::Anybody: return true;
        case Readers::TheTwoPlayers: return TakesPartIn(reader.id, id);
        case Readers::Administrators: return reader.administrator;
        case Readers::Nobody: return false;
    }
    return false;
}

// `may` is asked only once `writes` has agreed, and sees the document as it would become.
struct CollectionRights {
    const QString& name;
    Readers reads;
    Who writes;
    bool (*may)(const Caller&, const Edit&);
};

// "Users" has finer rights, in files of their own.
const std::array<CollectionRights, 5> collectionRights{{
    {collections::chats, Readers::TheTwoPlayers, TheTwoPlayers, Converses},
    {collections::histories, Readers::Anybody, RoomMembers, RecordsHands},
    {collections::reports, Readers::Administrators, Anybody, FilesOwnReport},
    {collections::deletedUsers, Readers::Nobody, Administrators, Keeps},
    {collections::leaderboards, Readers::Anybody, Nobody, Keeps},
}};

struct QueryRight {
    const QString& collection;
    QStringView field;
    Match match;
    Who asks;  // Is handed the value that is looked for.
};

// A query must match one row in collection, field and kind of match alike. A user "a" who looks in
// "privateIds" for "b" is refused, as Themselves compares the value sought with his own id.
const std::array<QueryRight, 5> queryRights{{
    {collections::users, u"handleLower", Match::Prefix, Anybody},
    {collections::users, u"handleLower", Match::Equal, Anybody},
    {collections::users, u"userId", Match::Prefix, Anybody},
    {collections::histories, u"privateIds", Match::Contains, Themselves},
    {collections::reports, u"against", Match::Equal, Administrators},
}};

const CollectionRights& RightsOf(const QString& collection) {
    const auto found =
        std::ranges::find_if(collectionRights, [&](const auto& rights) { return rights.name == collection; });
    // Must come before the dereference, since an unknown name leaves `found` at the end of the
    // table.
    Require(found != collectionRights.end(), "No such collection");
    return *found;
}

}  // namespace

// One's own profile is shown whole in any case, so only another's depends on the reader's
// standing.
bool AsksAdministrator(const QString& readerId, const DocumentPath& path) {
    if (path.collection == collections::users) return path.id != readerId;
    return RightsOf(path.collection).reads == Readers::Administrators;
}

Value VisibleFields(const Reader& reader, const DocumentPath& path, const Value& fields) {
    if (path.collection == collections::users) {
        return path.id == reader.id || reader.administrator ? fields : PublicProfile(fields, reader.id);
    }
    Require(MayRead(RightsOf(path.collection).reads, reader, path.id), "Not allowed to read this document");
    return fields;
}

Value VisibleFields(const Caller& caller, const DocumentPath& path, const Value& fields) {
    // The order matters: the profile is consulted only if the first test holds.
    const bool administrator = AsksAdministrator(caller.id, path) && caller.IsAdministrator();
    return VisibleFields(Reader{caller.id, administrator}, path, fields);
}

void CheckQuery(const Caller& caller, const DocumentQuery& query) {
    const auto allows = [&](const QueryRight& right) {
        return right.collection == query.collection && right.field == query.field && right.match == query.match &&
               right.asks(caller, query.value);
    };
    Require(std::ranges::any_of(queryRights, allows), "Not allowed to make this query");
}

// `after` is both what is judged and what is returned, so nothing may alter it once `may` has
// agreed.
Value ApplyPermitted(const Caller& caller, const Value& before, const DocumentWrite& write) {
    if (write.kind == DocumentWrite::Kind::Update && before.IsNull())
        throw Refusal(ErrorCode::NotFound, "No such document");
    if (write.path.collection == collections::users) return WriteUser(caller, before, write);

    const CollectionRights& rights = RightsOf(write.path.collection);
    Require(rights.writes(caller, write.path.id), "Not allowed to write this document");
    Value after = ApplyWrite(before, write, caller.world.Now());
    // Must precede the check, which requires "t" in the room's fields; a time sent by the writer
    // is replaced here.
    if (write.path.collection == collections::histories) after = WithHistoryTime(caller, before, std::move(after));
    Require(rights.may(caller, {before, after, write.path.id}), "Not allowed to change this document in that way");
    return after;
}

}  // namespace tavlo::server
