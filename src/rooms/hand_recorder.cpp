/*
 * Sees to it that hands played at an online table end up in the match's history document.
 * OnMatchUpdated compares the live match with the one it kept from the last update and queues a
 * hand that has just ended. StandBy then goes through the queue at intervals, and a hand leaves it
 * once its transaction succeeds. AddTo decides inside the transaction what the document still
 * lacks, so trying a hand again does no harm.
 */
#include "rooms/hand_recorder.h"

#include "platform/base/log.h"
#include "platform/cloud/documents.h"
#include "rooms/hand_history.h"
#include "rooms/table_state.h"

namespace tavlo {
namespace {

// With 30 looks, a hand is pursued for about two minutes.
constexpr double secondsBetweenLooks = 4;
constexpr int mostLooks = 30;

}  // namespace

HandRecorder::HandRecorder(const RoomsContext& context, const TableState& state)
    : context(context), state(state), routines(context.clock) {
    connect(&state, &TableState::MatchUpdated, this, &HandRecorder::OnMatchUpdated);
}

void HandRecorder::OnMatchUpdated() {
    if (!state.online || !state.room || !state.match) return;
    if (SawWholeHand()) {
        unconfirmed.push_back(std::make_shared<Hand>(EndedHand()));
        // The new routine gives the queue a full count of looks. An older one left running would
        // clear the new hand from the queue when it finished.
        routines.StopAll();
        routines.Start(StandBy());
    }
    // Replaced only now, because the check and EndedHand above need the state before this update.
    lastRoom = state.room;
    lastMatch = state.match;
}

// The hand is complete only if nothing was missed between two updates: after 20 known actions, `l`
// must start at index 20, not at 22. Testing lastRoom first also covers lastMatch, as the two are
// set together.
bool HandRecorder::SawWholeHand() const {
    const Match& live = *state.match;
    return lastRoom && state.IsAt(lastRoom->id) && live.h == lastMatch->h + 1 && !live.l.empty() &&
           live.l.begin()->first == std::ssize(lastMatch->actions);
}

HandRecorder::Hand HandRecorder::EndedHand() const {
    Hand hand{.room = lastRoom,
              .match = lastMatch,
              .summary = state.snapshot.Get(QString::number(lastMatch->h)),
              .seatChanges = state.seatUpdateHistory};
    // The known actions and those in `l` join without a gap only because SawWholeHand has just
    // held.
    for (const Action& action : lastMatch->actions) hand.actions.push_back(action.ToValue());
    for (const auto& [index, action] : state.match->l) hand.actions.push_back(action.ToValue());
    for (const Seat seat : allSeats) {
        const UserPtr& user = state.cachedSeats[seat] ? state.cachedSeats[seat] : lastRoom->seats[seat];
        if (user && !user->isRobot) hand.privateIds.push_back(user->id);
    }
    return hand;
}

Routine HandRecorder::StandBy() {
    for (int look = 0; look < mostLooks && !unconfirmed.empty(); ++look) {
        co_await WaitSeconds(secondsBetweenLooks);
        StoreHandHistory();
    }
    // Hands still unconfirmed after the last look are given up.
    unconfirmed.clear();
}

void HandRecorder::StoreHandHistory() {
    for (const auto& hand : unconfirmed) {
        if (!state.IsAt(hand->room->id)) continue;  // Only a room's members may write its history.
        // Both callbacks share ownership of the hand, so it outlives its place in the queue.
        const auto add = [hand](const std::vector<Document>& read, Batch& batch) { hand->AddTo(read.front(), batch); };
        const auto done = [this, hand](const Error& error) {
            if (error) {
                TAVLO_DEBUG() << "[HISTORY] Failed to update histroy " << error.message;
            } else {
                // Looks may overlap, and a second success for the same hand finds nothing left to
                // erase.
                std::erase(unconfirmed, hand);
            }
        };
        context.documents.RunTransaction({{"Histories", HistoryId(*hand->room, *hand->match)}}, this, add, done);
    }
}

void HandRecorder::Hand::AddTo(const Document& stored, Batch& batch) const {
    const QString index = QString::number(match->H());
    const Value& history = stored.fields["history"];
    // The server writes in the hands that are missing as the match ends, so the one who ended it finds his last hand
    // there already; but only the players saw who sat where during it.
    const bool written = !history[index].IsNull();
    if (written && (!history["s" + index].IsNull() || seatChanges.empty())) return;

    const DocumentPath path{"Histories", HistoryId(*room, *match)};
    // A hand that is already there gets only its seat changes. Adding to "c" again would count its
    // actions twice.
    const ValueMap entries = written ? ValueMap{{"s" + index, seatChanges}}
                                     : ValueMap{{index, actions},
                                                {"h" + index, summary},
                                                {"s" + index, seatChanges},
                                                {"c", Value::Increment(std::ssize(actions))}};
    // The document also holds the room, as it stood in the latest hand.
    const bool latest = history[QString::number(match->H() + 1)].IsNull();
    ValueMap fields = latest ? room->dict : ValueMap();
    // A union keeps the ids that earlier hands have added.
    fields["privateIds"] = Value::ArrayUnion(privateIds);
    if (stored.Exists()) {
        // A dotted key names one entry, so the other hands in the history stay as they are.
        for (const auto& [key, value] : entries) fields["history." + key] = value;
        batch.Update(path, std::move(fields));
    } else {
        fields["history"] = entries;
        fields["id"] = path.id;
        batch.Set(path, std::move(fields));
    }
}

}  // namespace tavlo
