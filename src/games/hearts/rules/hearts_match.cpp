/*
 * Keeps the state of a Hearts match by replaying it. The constructor counts the summaries of the
 * stored hands, then applies the actions of the current one: the passes move cards between seats,
 * and the plays fill tricks whose points go to the winner. A finished hand is condensed by
 * Summarise and enters the totals through Count, whether it was stored or has just been replayed.
 */
#include "games/hearts/rules/hearts_match.h"

#include "games/hearts/rules/points.h"
#include "platform/base/log.h"
#include "platform/base/utility.h"

namespace tavlo::hearts {

namespace {

[[noreturn]] void ThrowNotHeld(Card card) { throw DecodeError(QStringLiteral("%1 does not exist").arg(card.Id())); }

}  // namespace

HeartsMatch::HeartsMatch(const Value& node) : TrickMatch(node, settings) {
    for (const qint64 packed : Summaries(node)) {
        const Summary summary = Summary::Unpack(packed);
        firstTurn = summary.nextFirstTurn;
        queenEaters.push_back(summary.queenEater);
        Count(summary);
    }
    for (const Action& stored : actions) UpdateWithAction(stored);
    // This hand has no stored summary, so its scores are added here. Its queen eater stays out of
    // queenEaters.
    if (RoundOver()) Count(Summarise());
    TAVLO_DEBUG() << "[QE] " << Join(",", queenEaters | std::views::transform(&Seat::Index))
                  << " current=" << currQueenEater.Index();
}

void HeartsMatch::CopyScores(const Match& other) {
    // A match of another game makes this cast throw std::bad_cast.
    const auto& source = dynamic_cast<const HeartsMatch&>(other);
    Match::CopyScores(source);
    queenEaters = source.queenEaters;
    heartlessRounds = source.heartlessRounds;
}

bool HeartsMatch::Over(bool addSummary) const {
    PerSeat<int> totals = addSummary ? Summarise().scores : PerSeat<int>{};
    for (const Seat seat : allSeats) totals[seat] += scores[seat.Index()];
    // Totals of 20, 20, -15 and -25 have two leaders, so the match goes on even at a limit.
    const bool oneLeader = std::ranges::count(totals, std::ranges::max(totals)) == 1;
    return oneLeader && (ScoreLimitReached(totals) || HandLimitReached());
}

// Clears what belongs to one hand; anything left over would leak into the next. The match-long
// queenEaters and heartlessRounds must survive.
void HeartsMatch::OnDeal() {
    playersDees.clear();
    for (Cards& eaten : heartsEaten) eaten.clear();
    heartCounts = {};
    heartsBroken = heartsJustBroken = false;
    currQueenEater = Seat::None();
}

void HeartsMatch::ApplyBid(qint64 payload) {
    const Pass pass = DecompressDees(payload);
    if (BiddingOver() || !CanPass(cards[pass.player], pass.cards))
        throw DecodeError(QStringLiteral("seat %1 cannot pass these cards").arg(pass.player.Index()));

    playersDees[pass.player] = pass.cards;
    if (BiddingOver()) {
        ExchangeDees();
        OpenPlay(firstTurn);
    } else {
        // The turn is counted from the first seat: after two passes it is two places on.
        turn = firstTurn.Next(static_cast<int>(playersDees.size()));
    }
}

// Each hand goes from 13 cards to 9 and back to 13. The received cards are appended, so the hand
// has to be sorted again.
void HeartsMatch::ExchangeDees() {
    for (const auto& [seat, dees] : playersDees) {
        for (const Card card : dees) {
            if (std::erase(cards[seat], card) == 0) ThrowNotHeld(card);
        }
    }
    for (const auto& [seat, dees] : playersDees) {
        Cards& hand = cards[seat.Next()];
        hand.insert(hand.end(), dees.begin(), dees.end());
        std::ranges::sort(hand);
    }
}

// Checks that the seat holds the card, but not that it follows suit; that is left to
// HeartsRules::IsLegal.
void HeartsMatch::ApplyPlay(Card card) {
    if (!Holds(cards[turn], card)) ThrowNotHeld(card);

    prevMiddles.clear();
    // Once the trick is complete, the turn has passed to its winner.
    if (LayCard(card, std::nullopt)) TakeTrick(turn);
    // Must come before heartsBroken is updated, or it could never be true.
    heartsJustBroken = IsHeart(card) && !heartsBroken;
    heartsBroken = heartsBroken || IsHeart(card);
}

// A trick with two hearts and the queen of spades adds 1 + 1 + 7 = 9 points.
void HeartsMatch::TakeTrick(Seat winner) {
    for (const Card card : prevMiddles) {
        if (!IsPenalty(card)) continue;
        heartCounts[winner] += GetHeartScore(card);
        heartsEaten[winner].push_back(card);
        if (card == queenOfSpades) currQueenEater = winner;
    }
}

QString HeartsMatch::BidText() const {
    PerSeat<QString> passes;
    for (const auto& [seat, dees] : playersDees) passes[seat] = Join(",", dees | std::views::transform(&Card::Id));
    return Join("|", passes);
}

// The first hand of a match ends at once, and counts for nothing, when nobody can stay clean any more.
bool HeartsMatch::FirstHandIsVoid() const {
    // With 1, 1, 2 and 7 points no seat is at zero, so a first hand stops there, while a later one
    // is played out.
    return H() == 0 && std::ranges::count(heartCounts, 0) == 0 && std::ssize(cards[Seat(0)]) < cardsPerHand;
}

// Meant for a finished hand. Earlier the scores are still 0, but a seat without points would
// already pass for heartless.
Summary HeartsMatch::Summarise() const {
    Summary summary{.nextFirstTurn = firstTurn.Next(), .queenEater = currQueenEater};
    if (!FirstHandIsVoid()) summary.scores = GetScores(heartCounts);
    for (const Seat seat : allSeats) summary.heartless[seat] = heartCounts[seat] == 0;
    TAVLO_DEBUG() << "[SCORES] update: 0=" << summary.scores[0] << ", 1=" << summary.scores[1]
                  << ", 2=" << summary.scores[2] << ", 3=" << summary.scores[3];
    return summary;
}

void HeartsMatch::Count(const Summary& summary) {
    AddRound(summary.scores);
    // Each flag adds 0 or 1. IsSaimah compares this count with the number of rounds, so it must
    // grow along with AddRound.
    for (const Seat seat : allSeats) heartlessRounds[seat] += summary.heartless[seat];
}

}  // namespace tavlo::hearts
