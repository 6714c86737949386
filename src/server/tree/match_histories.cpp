/*
 * As a room goes from running to finished, copies the hands that HandNotes kept of its match into
 * the match's history document. Hands already stored there stay untouched, and the missing ones
 * are added with their actions and summaries. The last hand gets in only if HandNotes has handled
 * the same finishing write first.
 */
#include "server/tree/match_histories.h"

#include "platform/wire/tree.h"
#include "server/documents/documents.h"
#include "server/names.h"
#include "server/tree/hand_notes.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/values.h"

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

}  // namespace

// Takes the room before the write, since HandNotes filed the match under the id that this state
// gives.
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

    // A new history holds the room as the game's writer last saw it, before the hand's end.
    Value fields = stored.IsMap() ? stored : ToDeliveredForm(before);
    Value history = fields["history"].IsMap() ? fields["history"] : ValueMap();
    std::int64_t added = 0;
    for (const auto& [hand, played] : EntriesOf(notes[u"hands"])) {
        // Skipping what is stored keeps "c" right when the history already has some of the hands.
        if (!history[hand].IsNull()) continue;
        const ValueList& actions = ItemsOf(played[u"a"]);
        added += std::ssize(actions);
        // Hand 3 has its actions under "3" and its summary under "h3".
        history.EditMap()[hand] = actions;
        history.EditMap()["h" + hand] = played[u"h"];
    }
    // A match without a single noted action starts no new document.
    if (!stored.IsMap() && added == 0) return;
    // "c" counts the actions of all hands: 12 stored and a missing hand of 5 make 17.
    history.EditMap()["c"] = IntegerOf(history["c"]) + added;
    fields.EditMap()["history"] = std::move(history);
    fields.EditMap()["privateIds"] = Joined(fields["privateIds"], notes[u"players"]);
    if (!stored.IsMap()) fields.EditMap()["id"] = historyId;
    if (fields != stored) documents.Put(path, fields);
}

}  // namespace tavlo::server
