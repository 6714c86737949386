/*
 * Replays a recorded Whist match and builds the room node that a stored match has.
 * DictFromLegacyHistory first seats the recorded players so that the recording's owner gets seat
 * 0, then turns each deal, call and card into an action, which goes into the history and is played
 * into a WhistMatch. When a hand ends, its summary is stored and a new match is built from the
 * summaries so far. A file that cannot be opened or an action that the match refuses gives an
 * empty result, while malformed commands throw DecodeError.
 */
#include "games/whist/whist_recordings.h"

#include "core/account_state.h"
#include "core/ids.h"
#include "core/recordings/recorded_match.h"
#include "games/whist/rules/deal.h"
#include "games/whist/rules/whist_match.h"
#include "platform/base/log.h"
#include "rooms/room_node.h"

namespace tavlo::whist {
namespace {

// Names, avatars and ids of the four recorded seats follow the command's name.
constexpr int playerFields = 1 + 3 * seatCount;
// A call is stored in four bits.
constexpr int highestRecordedCall = 15;

// Both bounds are inclusive. The check is made on the 64-bit number, so a huge value is refused
// before the cast could cut it down to a valid one.
int NumberAt(const RecordedCommand& command, std::size_t index, int lowest, int highest) {
    if (index >= command.size()) throw DecodeError(QStringLiteral("a command without element %1").arg(index));
    const std::int64_t number = command[index].AsInteger();
    if (number < lowest || number > highest) throw DecodeError(QStringLiteral("%1 is out of range").arg(number));
    return static_cast<int>(number);
}

// The reference points into the command, which must outlive it.
const QString& TextAt(const RecordedCommand& command, std::size_t index) {
    if (index >= command.size()) throw DecodeError(QStringLiteral("a command without element %1").arg(index));
    return command[index].AsText();
}

// Asynchronous commands are looked up by the index of a main command. The search runs from the
// last index down, so the latest list of players wins. The result points into the recording and is
// null when there is no such list.
const RecordedCommand* FindPlayers(const RecordedMatch& recording) {
    for (int key = static_cast<int>(recording.commands.size()) - 1; key >= 0; --key) {
        const auto found = recording.asyncCommands.find(key);
        if (found != recording.asyncCommands.end() && !found->second.empty() &&
            TextAt(found->second, 0) == u"players") {
            return &found->second;
        }
    }
    return nullptr;
}

// Seat s of the room took the cards of recorded seat s + mine.
DealOrder DealFrom(const RecordedCommand& command, int mine) {
    if (command.size() < 2) throw DecodeError(QStringLiteral("a deal without cards"));
    const ValueList& cards = command[1].AsList();
    if (cards.size() != cardsPerDeck) throw DecodeError(QStringLiteral("a deal that is not 52 cards"));
    DealOrder order;
    for (int seat = 0; seat < seatCount; ++seat) {
        // With mine = 2, seat 3 takes the cards of recorded seat (3 + 2) % 4 = 1, which are
        // elements 13 to 25.
        const int recorded = (seat + mine) % seatCount;
        for (int i = 0; i < cardsPerHand; ++i) {
            const std::int64_t id = cards[recorded * cardsPerHand + i].AsInteger();
            if (id < 0 || id >= cardsPerDeck) throw DecodeError(QStringLiteral("a card %1").arg(id));
            order[seat * cardsPerHand + i] = Card(static_cast<int>(id));
        }
    }
    if (!IsWholeDeck(order)) throw DecodeError(QStringLiteral("a deal that deals a card twice"));
    return order;
}

// Where the hands so far stand as summaries and the next one has no actions yet.
WhistMatch MatchAfter(ValueMap node, const ValueMap& history, int hands) {
    // The node is a copy, so the caller's stays without hands. For hands = 2, keys 0 and 1 get the
    // summaries h0 and h1, and key 2 gets an empty list.
    for (int hand = 0; hand < hands; ++hand) node[QString::number(hand)] = history.At("h" + QString::number(hand));
    node[QString::number(hands)] = ValueList();
    return WhistMatch(Value(std::move(node)));
}

}  // namespace

WhistRecordings::WhistRecordings(const GameRules& rules, const Prefs& prefs, const AccountState& account,
                                 Random& random, QString dataFolder)
    : rules(rules), prefs(prefs), account(account), random(random), dataFolder(std::move(dataFolder)) {}

std::vector<QFileInfo> WhistRecordings::GetRecordings() const { return RecordedMatch::GetRecordings(dataFolder); }

std::optional<ValueMap> WhistRecordings::DictFromLegacyHistory(const QFileInfo& file) const {
    const QString name = GetRecordingName(file.filePath());
    const QString myId = account.GetUserId();
    const Instant written = ToInstant(file.lastModified().toUTC());
    ValueMap node = CreateRoomDict(rules, prefs, myId, true, {}, written);
    node["o"] = ShortenID(myId) + name;

    const std::optional<RecordedMatch> recording = RecordedMatch::ReadFile(file.filePath());
    if (!recording) {
        qCWarning(logTavlo).noquote() << "[RECORDINGS] cannot open" << file.filePath();
        return std::nullopt;
    }

    // Stays 0 when no players are recorded or none has the owner's id; the seats then keep their
    // recorded order.
    int mine = 0;
    ValueMap users;
    ValueMap seats;
    if (const RecordedCommand* players = FindPlayers(*recording)) {
        // Element 0 is the command's name, 1 to 4 are the names, 5 to 8 the avatars and 9 to 12
        // the ids.
        if (players->size() < playerFields) throw DecodeError(QStringLiteral("players without all their fields"));
        // This needs a pass of its own, because every seat below depends on the final value of
        // mine.
        for (int k = 0; k < seatCount; ++k) {
            if (TextAt(*players, 9 + k) == recording->myId) mine = k;
        }
        for (int k = 0; k < seatCount; ++k) {
            const QString& id = TextAt(*players, 9 + k);
            const int avatar =
                NumberAt(*players, 5 + k, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
            users[id] = ValueMap{{"h", TextAt(*players, 1 + k)}, {"a", avatar}, {"s", 0}, {"p", 0}};
            // The inverse of the shift in DealFrom, so players and cards stay together. With mine
            // = 2, recorded seat 2 becomes 0 and recorded seat 1 becomes (1 - 2 + 4) % 4 = 3.
            const Seat seat((k - mine + seatCount) % seatCount);
            const QString taken = id == u"CPU" ? robotSeat : id;
            node[SeatKey("p", seat)] = taken;
            seats[QString::number(seat.Index())] = taken;
        }
    }
    node["u"] = users;
    node["p"] = seats;
    node["t"] = written;

    ValueMap history;
    int hand = 0;
    qint64 count = 0;
    std::optional<WhistMatch> match;
    // Built only now because the match starts from a copy of the node, which must already hold the
    // seats.
    match.emplace(MatchAfter(node, history, 0));
    for (const RecordedCommand& command : recording->commands) {
        if (command.empty()) continue;
        const QString& kind = TextAt(command, 0);
        std::optional<Action> action;
        if (kind == u"numbers") {
            action = DealHand(random, DealFrom(command, mine));
        } else if (kind == u"name") {
            const int call = NumberAt(command, 2, 0, highestRecordedCall);
            TAVLO_LOG("RECORDINGS") << "Placing bid " << call << " by " << match->turn.Index();
            action = Bid(call);
        } else if (kind == u"play") {
            const Card card(NumberAt(command, 2, 0, cardsPerDeck - 1));
            TAVLO_LOG("RECORDINGS") << "Playing card " << GetCardName(card) << " by " << match->turn.Index();
            action = Play(card);
        } else {
            // Other commands are neither stored nor counted.
            continue;
        }
        // Stored before the match has accepted it, which does no harm: a refusal below gives up
        // the whole history.
        history[QString::number(hand)].EditList().push_back(action->ToValue());
        ++count;
        // Only a refusal by the match is caught here. A DecodeError from reading the command
        // arises above and goes to the caller.
        try {
            match->UpdateWithAction(*action);
        } catch (const std::exception& error) {
            qCWarning(logTavlo).noquote() << "[RECORDINGS]" << name << "action" << count << "refused:" << error.what();
            return std::nullopt;
        }
        if (match->RoundOver()) {
            // The summary must be in place before MatchAfter reads it. The hand's actions stay in
            // the history too, under the plain number.
            history["h" + QString::number(hand)] = match->CreateSummary();
            ++hand;
            match.emplace(MatchAfter(node, history, hand));
        }
    }
    // The number of actions in all hands together.
    history["c"] = count;
    TAVLO_LOG("RECORDINGS") << "c=" << count << " o=" << node["o"].AsText();
    node["history"] = std::move(history);
    return node;
}

}  // namespace tavlo::whist
