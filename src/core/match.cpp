/*
 * Decodes what a room node holds for any game and leaves the rest to the game's own constructor.
 * The current hand is found first, by probing keys; the counters, the match starts and the state
 * of each seat follow. Summaries can run once the constructor has set `s` and `h`.
 */
#include "core/match.h"

#include "platform/base/utility.h"

#include <limits>

namespace tavlo {

namespace {

// Takes the end of the unbroken run of keys from "1": with "1", "2" and "4" present the result is
// 2. Without "1" it is 0.
qint64 CountHands(const ValueMap& node) {
    qint64 hand = 0;
    while (node.Contains(QString::number(hand + 1))) ++hand;
    return hand;
}

// The node may hold a list, whose positions are the indices, or a map with the indices as keys.
// Null entries are dropped, yet in a list they still use up their position.
std::map<int, Action> ReadLastActions(const Value& stored) {
    std::map<int, Action> actions;
    const auto add = [&](std::optional<qint64> index, const Value& action) {
        if (!index || *index < 0 || *index > std::numeric_limits<int>::max())
            throw DecodeError("an action of the previous hand has no index");
        if (!action.IsNull()) actions.emplace(static_cast<int>(*index), Action::FromValue(action));
    };
    if (stored.IsList()) {
        qint64 index = 0;
        for (const Value& action : stored.AsList()) add(index++, action);
    } else if (!stored.IsNull()) {
        for (const auto& [key, action] : stored.AsMap()) add(IntegerKey(key), action);
    }
    return actions;
}

std::optional<Instant> ReadTime(const Value& stored) {
    if (stored.IsInstant()) return stored.AsInstant();
    if (stored.IsInteger()) return FromUnixMs(stored.AsInteger());
    return std::nullopt;
}

Actions ReadActions(const Value& hand) {
    Actions actions;
    if (!hand.IsList()) return actions;
    actions.reserve(hand.AsList().size());
    for (const Value& action : hand.AsList()) actions.push_back(Action::FromValue(action));
    return actions;
}

}  // namespace

Match::Match(const Value& node) {
    const ValueMap& keys = node.AsMap();
    h = CountHands(keys);
    curMatch = keys.Get("m", 1).AsInteger();
    c = keys.Get("c", 0).AsInteger();
    // `curMatch` must be set by now, since it picks the start. Without this key `m` and `s` stay
    // 0.
    if (const Value* starts = keys.Find("s")) ReadMatchStarts(*starts);
    l = ReadLastActions(node["l"]);
    t = ReadTime(node["t"]);

    const ValueList inactive = GetList(keys, "i", seatCount);
    const ValueList levels = GetList(keys, "n", seatCount, bestPing);
    for (const Seat seat : allSeats) {
        const Value& level = levels[seat.Index()];
        // Anything but null marks the seat inactive, even false or 0.
        inactivePlayers[seat] = !inactive[seat.Index()].IsNull();
        pings[seat] = level.IsNull() ? 0 : static_cast<int>(level.AsInteger());
    }
    actions = ReadActions(node[QString::number(h)]);
}

void Match::ReadMatchStarts(const Value& stored) {
    std::vector<qint64> starts;
    for (const Value& start : stored.AsList()) starts.push_back(start.AsInteger());
    m = std::ssize(starts);
    if (curMatch < 0 || curMatch > m) throw DecodeError(QStringLiteral("match %1 has no first hand").arg(curMatch));
    // Matches count from 1 and the list from 0: with starts 0 and 7, match 2 begins at hand 7.
    s = curMatch == 0 ? 0 : starts[curMatch - 1];
    if (s < 0) throw DecodeError(QStringLiteral("match %1 starts at hand %2").arg(curMatch).arg(s));
}

// Hand `h` is left out, as its key holds actions: `s` = 7 and `h` = 9 give hands 7 and 8.
std::vector<qint64> Match::Summaries(const Value& node) const {
    std::vector<qint64> summaries;
    for (qint64 hand = s; hand < h; ++hand) summaries.push_back(node[QString::number(hand)].AsInteger());
    return summaries;
}

void Match::CopyScores(const Match& other) {
    scores = other.scores;
    rounds = other.rounds;
}

QString Match::ToString() const {
    return QStringLiteral("{action = %1, update = %2, turn = %3, a = %4, h = %5, s = %6, H = %7}")
        .arg(ActionName(), UpdateText())
        .arg(turn.Index())
        .arg(a)
        .arg(h)
        .arg(s)
        .arg(H());
}

}  // namespace tavlo
