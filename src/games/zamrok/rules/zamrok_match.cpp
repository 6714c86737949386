/*
 * Rebuilds a match by replaying its node, and answers whose turn it was and whether the hand or
 * the match is over. Packed summaries of earlier hands give the totals, then the actions of the
 * current hand are applied in order. Whether a seat is in play is read from its total, so the
 * totals must be complete before the first action is applied.
 */
#include "games/zamrok/rules/zamrok_match.h"

#include <chrono>

#include "games/zamrok/rules/scoring.h"
#include "platform/base/log.h"

namespace tavlo::zamrok {

ZamrokMatch::ZamrokMatch(const Value& node) : Match(node), MatchSettings(node) {
    byoyomi = static_cast<int>(std::chrono::milliseconds(std::chrono::seconds(turnSeconds)).count());
    for (const Seat seat : allSeats)
        if (Excluded(seat)) scores[seat.Index()] = excludedTotal;

    for (const qint64 packed : Summaries(node)) {
        const Summary summary = Summary::Unpack(packed);
        firstTurn = summary.nextFirstTurn;
        AddRound(summary.points);
    }
    for (const Action& act : actions) UpdateWithAction(act);

    if (!RoundOver()) return;
    // Goes through the same packing as a stored hand, so the totals equal those read from its
    // summary later. The points are worked out before AddRound changes the totals that they depend
    // on.
    AddRound(Summary::Unpack(CreateSummary()).points);
    for (const Seat seat : allSeats)
        TAVLO_LOG("Tavlo") << "end of round upd " << seat.Index() << " = " << scores[seat.Index()];
}

void ZamrokMatch::AddRound(const PerSeat<int>& points) {
    for (const Seat seat : allSeats) {
        rounds[seat].push_back(points[seat]);
        if (!Excluded(seat)) scores[seat.Index()] += points[seat];
    }
}

bool ZamrokMatch::Excluded(Seat seat) const {
    if (playerCount == PlayerCount::two) return seat == Seat(1) || seat == Seat(3);
    return playerCount == PlayerCount::three && seat == Seat(2);
}

int ZamrokMatch::SeatsInPlay() const {
    return static_cast<int>(std::ranges::count_if(allSeats, [this](Seat seat) { return InPlay(seat); }));
}

Seat ZamrokMatch::NextInPlay(Seat seat, int direction) const {
    for (int steps = 1; steps < seatCount; ++steps)
        if (const Seat next = seat.Next(steps * direction); InPlay(next)) return next;
    return seat;
}

bool ZamrokMatch::VotingFinished() const {
    if (std::ranges::find(bids, 1) != bids.end()) return true;
    const int inPlay = SeatsInPlay();
    // With four in play three refusals are enough; once two are left, both must refuse.
    const bool firstSeatAbstains = inPlay > 2 && playerCount >= PlayerCount::four;
    return std::ssize(bids) >= inPlay - (firstSeatAbstains ? 1 : 0);
}

// At a table of four the vote starts after the first seat, who holds the extra card.
Seat ZamrokMatch::Voter(int index) const {
    const int place = index + (playerCount >= PlayerCount::four ? 1 : 0);
    // Starting one seat back lets firstTurn itself be found. With first seat 2 and four in play,
    // index 0 gives seat 3.
    Seat voter = NextInPlay(firstTurn.Previous());
    for (int i = 0; i < place; ++i) voter = NextInPlay(voter);
    return voter;
}

Seat ZamrokMatch::PrevTurn() const {
    // A vote to play sends the turn straight to firstTurn, so stepping back from turn could miss
    // the voter.
    return action == Event::redealVote ? Voter(static_cast<int>(bids.size()) - 1) : NextInPlay(turn, -1);
}

bool ZamrokMatch::RoundOver() const {
    if (action == Event::redealVote) return VotingFinished() && std::ranges::max(bids) == 0;
    // Drawing the last card does not end the hand; the seat still plays its turn out to the
    // discard.
    if (action != Event::discard) return false;
    return deck.empty() ||
           std::ranges::any_of(allSeats, [this](Seat seat) { return InPlay(seat) && cards[seat].empty(); });
}

qint64 ZamrokMatch::CreateSummary() const { return ScoreHand(*this).Pack(); }

bool ZamrokMatch::Over(bool addSummary) const {
    // AddRound runs in the constructor alone, so a hand that ended by a later action is not in the
    // scores yet.
    PerSeat<int> totals = addSummary ? Summary::Unpack(CreateSummary()).points : PerSeat<int>{};
    for (const Seat seat : allSeats) totals[seat] += scores[seat.Index()];
    if (Teams()) return std::max(totals[0] + totals[2], totals[1] + totals[3]) >= elimination;
    return std::ranges::count_if(totals, [this](int total) { return total < elimination; }) < 2;
}

int ZamrokMatch::LowestTotal() const { return std::ranges::min(scores); }

bool ZamrokMatch::IsDraw() const {
    return Teams() ? TeamTotal(Seat(0)) == TeamTotal(Seat(1)) : std::ranges::count(scores, LowestTotal()) > 1;
}

}  // namespace tavlo::zamrok
