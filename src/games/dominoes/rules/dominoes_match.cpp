/*
 * Rebuilds a dominoes match by replaying it: the summaries of earlier hands give the scores and
 * the opener, then the current hand's actions are applied one by one. Each action changes the
 * hands, the line or the boneyard and then sets `turn`, which the next action relies on. The end
 * of a hand is not stored but worked out from the hands and the line, and CreateSummary condenses
 * the result for the next hand.
 */
#include "games/dominoes/rules/dominoes_match.h"

#include "core/room_settings.h"
#include "games/dominoes/rules/scoring.h"
#include "platform/base/log.h"
#include "platform/base/value.h"

#include <QStringList>

#include <algorithm>

namespace tavlo::dominoes {

namespace {

constexpr int millisecondsPerSecond = 1000;
constexpr int quickHandScore = 1;
constexpr int forwards = 1;
constexpr int backwards = -1;

[[noreturn]] void ThrowNotHeld(const DominoesMatch& match, Tile tile) {
    QStringList hands;
    for (const Tiles& hand : match.tiles) hands.append(JoinCodes(hand));
    throw DecodeError(QStringLiteral("tile (%1) does not exist, turn: %2\ntiles: %3\nmiddles: %4")
                          .arg(tile.Code())
                          .arg(match.turn.Index())
                          .arg(hands.join(u" || "), JoinCodes(match.middles)));
}

}  // namespace

// The settings come first because dealing and scoring depend on them. Each summary overwrites
// `firstTurn`, so the latest one decides who opens. A hand that the stored actions finish is added
// to the scores here; one that a later UpdateWithAction finishes is not, and Over(true) counts it
// instead.
DominoesMatch::DominoesMatch(const Value& node) : Match(node) {
    ReadSettings(node);
    firstTurn = Seat::None();
    for (const qint64 packed : Summaries(node)) {
        const HandSummary summary = HandSummary::Unpack(packed);
        firstTurn = summary.NextOpener();
        AddToScores(summary);
    }
    for (const Action& stored : actions) UpdateWithAction(stored);
    if (RoundOver()) AddToScores(HandSummary::Unpack(CreateSummary()));
}

void DominoesMatch::ReadSettings(const Value& node) {
    const MatchSettings settings = MatchSettings::Unpack(node.AsMap().At("g"));
    players = settings.players;
    // A quick hand sets the limit to a single point, so the first hand that anyone scores in
    // reaches it.
    maxScore = RoomSettings::Unpack(node.AsMap().At("h")).quickHand ? quickHandScore : settings.maxScore;
    blankScore = settings.blankScore;
    byoyomi = settings.turnSeconds * millisecondsPerSecond;
    handLimit = settings.handLimit;
}

void DominoesMatch::AddToScores(const HandSummary& summary) {
    for (const Seat seat : allSeats) {
        rounds[seat].push_back(summary.points[seat]);
        scores[seat.Index()] += summary.points[seat];
    }
}

MatchPtr DominoesMatch::Clone() const { return std::make_shared<DominoesMatch>(*this); }

void DominoesMatch::UpdateWithAction(const Action& next) {
    ++a;
    switch (KindOf(next)) {
        case ActionKind::Deal: Deal(DecodeDeal(next)); break;
        case ActionKind::DrawTile: DrawOrPass(); break;
        case ActionKind::Play: Lay(DecodePlay(next)); break;
        case ActionKind::Unused: return;
    }
    // Checked once the action has moved the turn, since a stored summary can name an opener who
    // has no seat in this game.
    if (Excluded(turn)) throw DecodeError(QStringLiteral("seat %1 is on turn but not in play").arg(turn.Index()));
    BeginTurn();
}

// Hands are cut from the front of the order in seat order, skipping excluded seats, whose hands
// stay empty. With two players 14 tiles remain as the boneyard; a full deal for three or four
// leaves none.
void DominoesMatch::Deal(const Tiles& order) {
    const int handSize = HandSize(players);
    if (std::ssize(order) < handSize * playerCount()) throw DecodeError(QStringLiteral("the deal is too short"));

    auto next = order.begin();
    for (const Seat seat : allSeats) {
        if (Excluded(seat)) continue;
        tiles[seat].assign(next, next + handSize);
        next += handSize;
    }
    deck.assign(next, order.end());
    middles.clear();
    action = Event::Deal;
    // Must follow the dealing, because GetFirstTurn searches the new hands.
    turn = firstTurn.IsValid() ? firstTurn : GetFirstTurn();
}

// Checks only that the hand holds the tile; whether it fits the line is for CanLay to decide
// beforehand. The erase has to come before `turn` moves on.
void DominoesMatch::Lay(Move move) {
    if (std::erase(tiles[turn], move.tile) == 0) ThrowNotHeld(*this, move.tile);
    middles.insert(move.end == End::Left ? middles.begin() : middles.end(), move.tile);
    action = Event::Play;
    update = move;
    turn = NextInPlay(turn, forwards);
}

// One stored action has three meanings. On an empty line it hands the opening to the partner; with
// more than two players or an empty boneyard it is a pass; otherwise it draws, and the same seat
// stays on turn.
void DominoesMatch::DrawOrPass() {
    if (middles.empty()) {
        action = Event::PassTurn;
        turn = turn.Partner();
    } else if (players != PlayerCode::Two || deck.empty()) {
        action = Event::Pass;
        turn = NextInPlay(turn, forwards);
    } else {
        action = Event::DrawTile;
        update.tile = deck.front();
        tiles[turn].push_back(deck.front());
        deck.erase(deck.begin());
    }
}

bool DominoesMatch::Excluded(Seat seat) const {
    if (players == PlayerCode::Two) return seat.Team() == 1;
    return players == PlayerCode::Three && seat == Seat(2);
}

// One extra step is enough, as no two neighbouring seats are both excluded: with three players,
// seat 1 moves on past seat 2 to seat 3.
Seat DominoesMatch::NextInPlay(Seat from, int direction) const {
    const Seat neighbour = from.Next(direction);
    return Excluded(neighbour) ? neighbour.Next(direction) : neighbour;
}

// The fallback can be reached with two players, when 77 is the only double dealt: Validate accepts
// it, but it is not an opening double.
Seat DominoesMatch::GetFirstTurn() const {
    for (const Tile tile : openingDoubles) {
        for (const Seat seat : allSeats) {
            if (Holds(tiles[seat], tile)) return seat;
        }
    }
    TAVLO_LOG("Error") << "<color=red>fallback";
    return Seat(0);
}

Seat DominoesMatch::ActualTurn() const { return RoundOver() ? firstTurn : turn; }

Seat DominoesMatch::PrevTurn() const { return IsDealt() ? NextInPlay(turn, backwards) : GetFirstTurn(); }

bool DominoesMatch::IsDealt() const { return !std::ranges::all_of(tiles, &Tiles::empty); }

// The boneyard must be empty and every seat in play must hold tiles that do not fit. An empty hand
// rules a deadlock out, because that seat went out and wins as such.
bool DominoesMatch::IsMatchDeadlocked() const {
    if (middles.size() < 2 || !deck.empty()) return false;
    return std::ranges::all_of(allSeats, [&](Seat seat) {
        return Excluded(seat) || (!tiles[seat].empty() && !CanPlay(middles, tiles[seat]));
    });
}

// Before the deal all hands are empty, and excluded seats stay so; without both checks either
// would look like a player who went out.
bool DominoesMatch::RoundOver() const {
    const auto wentOut = [&](Seat seat) { return !Excluded(seat) && tiles[seat].empty(); };
    return IsDealt() && (std::ranges::any_of(allSeats, wentOut) || IsMatchDeadlocked());
}

PerSeat<int> DominoesMatch::GetScores() const { return ScoreHand(*this); }

// A play or a pass has already moved the turn on, so the last mover is one step back. If seat 0 of
// two players goes out, `turn` is 2 and the step back gives 0.
qint64 DominoesMatch::CreateSummary() const {
    const Seat lastMover = action == Event::Deal ? GetFirstTurn() : NextInPlay(turn, backwards);
    return HandSummary{GetScores(), lastMover, IsMatchDeadlocked()}.Pack();
}

// Pass true while `scores` lacks the current hand. A tie at the top keeps the match going even
// past a limit: two teams at 60 with a limit of 51 play another hand.
bool DominoesMatch::Over(bool addSummary) const {
    PerSeat<int> totals = addSummary ? GetScores() : PerSeat<int>{};
    for (const Seat seat : allSeats) totals[seat] += scores[seat.Index()];

    const Standings standings(totals, HasTeams());
    const int finishedHands = H() + (RoundOver() ? 1 : 0);
    const bool limitReached = standings.Best() >= maxScore || (handLimit > 0 && finishedHands >= handLimit);
    return limitReached && !standings.TiedAtTheTop();
}

QString DominoesMatch::ActionName() const {
    // Indexed by Event, so the names must keep that enum's order.
    constexpr std::array names{"", "deal", "play", "drawTile", "pass", "passTurn"};
    return QString::fromLatin1(names[static_cast<int>(action)]);
}

// Playing 66 on the left gives "66|left" and drawing it gives "66"; passes give their action's
// name.
QString DominoesMatch::UpdateText() const {
    const QString code = QString::number(update.tile.Code());
    switch (action) {
        case Event::Play: return code + (update.end == End::Left ? "|left" : "|right");
        case Event::DrawTile: return code;
        case Event::Deal: return {};
        default: return ActionName();
    }
}

}  // namespace tavlo::dominoes
