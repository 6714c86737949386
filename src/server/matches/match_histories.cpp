#include "server/matches/match_histories.h"

#include "platform/base/clock.h"
#include "platform/wire/tree.h"
#include "server/base/limits.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/tree/hand_notes.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"

namespace tavlo::server {
namespace {

// The stored ids, and after them those of the players whom the notes name that they lack.
Value Joined(const Value& stored, const Value& players) {
    ValueList ids = ItemsOf(stored);
    for (const auto& [id, played] : EntriesOf(players)) {
        if (played == true && !Holds(ids, id)) ids.emplace_back(id);
    }
    return ids;
}

// A new history holds the room as the game's writer last saw it, before the hand's end.
Value NewHistory(const Value& room) { return ToDeliveredForm(room); }

std::size_t EntrySize(const QString& key, const Value& value) {
    return static_cast<std::size_t>(key.size()) + StoredSize(value);
}

}  // namespace

DocumentPath MatchHistories::Recorded(const QString& roomId, const Value& before) {
    return {collections::histories, HistoryIdOf(roomId, before)};
}

void MatchHistories::OnRoomWritten(const QString& roomId, const Value& before, const Value& after) {
    if (!room::IsRunning(before) || !room::IsFinished(after)) return;
    const DocumentPath path = Recorded(roomId, before);
    const QString& historyId = path.id;
    const Value notes = tree.Get(roots::hands, roomId)[historyId];
    if (!notes.IsMap()) return;
    const Value stored = documents.Get(path).fields;

    Value fields = stored.IsMap() ? stored : NewHistory(before);
    // Its time, which lists the match on its players' history pages, is the server's at the commit that finishes the
    // match, whatever a member's write of it made it before.
    fields.EditMap()["t"] = ToUnixMs(clock.UtcNow());
    Value history = fields["history"].IsMap() ? fields["history"] : ValueMap();
    history.EditMap()["c"] = IntegerOf(history["c"]);
    fields.EditMap()["privateIds"] = Joined(fields["privateIds"], notes[u"players"]);
    if (!stored.IsMap()) fields.EditMap()["id"] = historyId;
    fields.EditMap()["history"] = history;

    // What the store takes, hand by hand in their order, which is the order in which the replay reads them.
    std::size_t size = StoredSize(fields);
    std::int64_t added = 0;
    for (const auto& [hand, played] : EntriesOf(notes[u"hands"])) {
        const QString summary = 'h' + hand;
        const bool there = !history[hand].IsNull();
        if (there && !history[summary].IsNull()) continue;
        const ValueList& actions = ItemsOf(played[u"a"]);
        const std::size_t more = (there ? 0 : EntrySize(hand, actions)) + EntrySize(summary, played[u"h"]);
        if (size + more > limits::documentBytes) break;
        size += more;
        if (!there) {
            added += std::ssize(actions);
            history.EditMap()[hand] = actions;
        }
        history.EditMap()[summary] = played[u"h"];
    }
    history.EditMap()["c"] = IntegerOf(history["c"]) + added;
    fields.EditMap()["history"] = std::move(history);
    if (size <= limits::documentBytes && fields != stored && (stored.IsMap() || added > 0)) documents.Put(path, fields);
}

}  // namespace tavlo::server
