#include "server/rights/others_lists.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "platform/wire/error.h"
#include "server/base/values.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

struct ListBound {
    QStringView field;
    std::size_t entries;
    std::size_t entryBytes;
    ErrorCode whenFull;  // The game shows its banner for a full list of requests or conversations.
};

// An entry holds the writer's 28-letter id and, in a request, a summary or a short map, his name of at most 25
// letters, his marks and stars; a summary holds the start of the last message too (chat_summary_limit). At their caps
// the lists that strangers fill (requests, summaries, blockers) take some 2.3 MB of a document's 4 MiB, and with
// the friends, which only the owner's own requests let in, some 3.1 MB.
constexpr std::array bounds{
    ListBound{u"friendRequests", friends_limit, 160, ErrorCode::ListFull},
    ListBound{u"chatInfo", chats_limit, 256, ErrorCode::ListFull},
    // A player with as many friends as the limit may still ask for one more.
    ListBound{u"friends", friends_limit + 1, 40, ErrorCode::Denied},
    ListBound{u"friendsDict", friends_limit + 1, 128, ErrorCode::Denied},
    ListBound{u"blockedBy", blocked_limit, 40, ErrorCode::Denied},
};

// Lists of ids, lists of entries and maps by id, depending on the field and its age.
std::size_t CountOf(const Value& list) { return std::max(ItemsOf(list).size(), EntriesOf(list).size()); }

// What the writer's own entries take.
std::size_t WritersShare(const Value& list, const QString& writerId) {
    std::size_t size = 0;
    for (const Value& item : ItemsOf(list)) {
        if (item == writerId || IsAbout(item, writerId)) size += StoredSize(item);
    }
    if (const Value* entry = EntriesOf(list).Find(writerId)) size += writerId.size() + StoredSize(*entry);
    return size;
}

}  // namespace

void CheckOthersLists(const QString& writerId, const Value& before, const Value& after) {
    for (const ListBound& bound : bounds) {
        const Value& was = before[bound.field];
        const Value& now = after[bound.field];
        if (was == now) continue;
        const QString field = bound.field.toString();
        if (const std::size_t count = CountOf(now); count > CountOf(was) && count > bound.entries) {
            throw Refusal(bound.whenFull,
                          QString("The player's \"%1\" holds at most %2 entries").arg(field).arg(bound.entries));
        }
        if (const std::size_t share = WritersShare(now, writerId);
            share > WritersShare(was, writerId) && share > bound.entryBytes) {
            throw Refusal(ErrorCode::BadRequest,
                          QString("An entry of \"%1\" takes at most %2 bytes").arg(field).arg(bound.entryBytes));
        }
    }
}

}  // namespace tavlo::server
