#include "rooms/hand_history.h"

#include <algorithm>

#include "core/game_rules.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"
#include "rooms/table_state.h"

namespace tavlo {
namespace {

// The room as it was stored, before any of its hands. Hands are numbered from 0 whichever of the room's matches it was.
ValueMap WithoutHands(const ValueMap& stored) {
    ValueMap node;
    for (const auto& [key, value] : stored) {
        if (!IntegerKey(key) && key != "l") node[key] = value;
    }
    node["m"] = 0;
    return node;
}

void LogFailure(const Error& error) {
    if (error) TAVLO_DEBUG() << "[HISTORY] Failed to update histroy " << error.message;
}

}  // namespace

QString HistoryId(const Room& room, const Match& match) { return room.id + QString::number(match.m); }

StoredHand::StoredHand(const TableState& state, const Move& lastMove)
    : documentId(HistoryId(*state.room, *state.match)), room(state.room->dict) {
    ValueList actions;
    for (const Action& action : state.match->actions) actions.push_back(action.ToValue());
    for (const Action& action : lastMove.actions) actions.push_back(action.ToValue());

    const QString hand = QString::number(state.match->H());
    history = {{hand, actions},
               {"h" + hand, lastMove.handEnd.value().summary},
               {"s" + hand, state.seatUpdateHistory},
               {"c", Value::Increment(std::ssize(actions))}};
    for (const UserPtr& user : state.cachedSeats) {
        if (user && !user->isRobot) privateIds.push_back(user->id);
    }
}

void HandHistory::StoreHandHistory(const StoredHand& hand) {
    const DocumentPath path{historiesCollection, hand.documentId};
    const auto updated = [this, path, hand](const Error& error) {
        if (error.code != ErrorCode::NotFound) return LogFailure(error);
        ValueMap fields = hand.room;
        fields["history"] = hand.history;
        fields["privateIds"] = hand.privateIds;
        fields["id"] = hand.documentId;
        context.documents.Set(path, std::move(fields), {this, LogFailure});
    };
    ValueMap fields = hand.room;
    for (const auto& [key, value] : hand.history) fields["history." + key] = value;
    fields["privateIds"] = Value::ArrayUnion(hand.privateIds);
    context.documents.Update(path, std::move(fields), {this, updated});
}

void HandHistory::Watch(RoomPtr stored, Seat perspective, bool legacy) {
    state.ForgetRoom();
    state.room = std::move(stored);
    state.online = false;
    state.isWatching = true;
    state.legacyHistory = legacy;
    state.perspective = perspective;
    emit state.TableWanted(true);
}

ValueMap HandHistory::SnapshotFromHistory(int pointer) {
    const RoomPtr watched = state.room;
    const ValueMap& history = watched->history.AsMap();
    ValueMap node = WithoutHands(watched->dict);

    qint64 lastAction = std::max(pointer, 0);
    for (int index = 0; history.Contains(QString::number(index)); ++index) {
        const QString hand = QString::number(index);
        // Recordings note who sat at the table after each hand.
        for (const QString key : {"u", "p"}) {
            if (const Value* people = history.Find(key + QString::number(index - 1))) node[key] = *people;
        }
        const ValueList& actions = history.At(hand).AsList();
        if (lastAction < std::ssize(actions)) {
            node[hand] = ValueList(actions.begin(), actions.begin() + lastAction + 1);
            ApplySeatChanges(node, history.Get("s" + hand, ValueMap()), lastAction);
            break;
        }
        node[hand] = history.Get("h" + hand, history.At(hand));
        lastAction -= std::ssize(actions);
    }
    state.room = std::make_shared<Room>(watched->id, node, context.clock.UtcNow());
    return node;
}

void HandHistory::ApplySeatChanges(ValueMap& node, const Value& changes, qint64 lastAction) const {
    const Value* latest = nullptr;
    for (const auto& [key, change] : changes.AsMap()) {
        if (const auto action = IntegerKey(key); action && *action <= lastAction) latest = &change;
    }
    if (!latest) return;

    const MatchPtr match = context.rules.CreateMatch(WithoutHands(node));
    ValueList seats;
    ValueMap users;
    for (const Seat seat : allSeats) {
        const Value user = latest->AsMap().Get(QString::number(seat.Index()));
        const QString id = user.IsNull() ? freeSeat : user["i"].AsText();
        seats.push_back(match->Excluded(seat) ? excludedSeat : id);
        if (id != freeSeat && id != robotSeat) users[id] = user;
    }
    node["p"] = std::move(seats);
    node["u"] = std::move(users);
}

}  // namespace tavlo
