/*
 * Keeps the state of a match by replaying it: the summaries of earlier hands give the scores and
 * the first caller, and the stored actions then rebuild the current hand. Calls fill `bids` from
 * `firstTurn` on, the fourth one settles the declarer and opens the play, and each trick won is
 * counted for a team. Summarise turns those counts into the scores of the hand.
 */
#include "games/whist/rules/whist_match.h"

#include "platform/base/log.h"
#include "platform/base/utility.h"

namespace tavlo::whist {

namespace {

// A lower call still promises this many tricks.
constexpr int lowestContract = 6;

QString Names(const Cards& hand) { return Join(",", hand | std::views::transform(GetCardName)); }

}  // namespace

WhistMatch::WhistMatch(const Value& node) : TrickMatch(node, settings) {
    scores.resize(teamCount);
    for (const qint64 packed : Summaries(node)) {
        const Summary summary = Summary::Unpack(packed);
        firstTurn = summary.nextFirstTurn;
        AddRound(summary.scores);
    }
    TAVLO_DEBUG() << "[FIRST] first=" << firstTurn.Index() << " h=" << h << " H=" << H() << " a=" << a
                  << " rounds=" << rounds[0].size();

    // The summaries must be read first, because ApplyBid works out seats from `firstTurn`.
    for (const Action& stored : actions) UpdateWithAction(stored);
    if (RoundOver()) AddRound(Summarise().scores);
}

bool WhistMatch::Over(bool addSummary) const {
    if (std::ranges::max(tricks) == seekTricks) return true;

    // The constructor has already added a hand that it found finished, so asking for the summary
    // of that hand here would count it twice.
    PerTeam totals = addSummary ? Summarise().scores : PerTeam{};
    for (int team = 0; team < teamCount; ++team) totals[team] += scores[team];
    // A tie at the hand limit keeps the match going.
    return ScoreLimitReached(totals) || (HandLimitReached() && totals[0] != totals[1]);
}

CallSpan WhistMatch::CallsBefore(Seat seat) const {
    // With first caller 3, seat 1 is two steps on and gets the first two calls, or fewer if they
    // are not made yet.
    return std::span(bids).first(std::min<std::size_t>(seat.StepsFrom(firstTurn), bids.size()));
}

void WhistMatch::OnDeal() {
    bids.clear();
    bids.reserve(seatCount);
    tricks = {};
}

void WhistMatch::ApplyBid(qint64 payload) {
    const int call = CallInBits(payload);
    // The bound is the one that WhistRules::IsLegal applies, but a replayed call has not passed
    // that test here, so a number above it is kept as a pass.
    bids.push_back(call > HighestStoredCall(bids) ? pass : call);
    if (std::ssize(bids) != seatCount) {
        turn = firstTurn.Next(static_cast<int>(bids.size()));
        return;
    }

    for (int index = 0; index < seatCount; ++index) {
        // Later calls overwrite earlier ones: 7, pass, 8, pass from seat 1 makes seat 3 the
        // declarer. After four passes the old declarer stays, and GetScore returns 0 before
        // reading it.
        if (bids[index] != pass) declarer = firstTurn.Next(index);
    }
    OpenPlay(declarer);
}

void WhistMatch::ApplyPlay(Card card) {
    if (!Holds(cards[turn], card)) ThrowNotHeld(card);
    // The order matters: `turn` is read after LayCard, and the trick goes to the team whose turn
    // it is by then.
    if (LayCard(card, trump)) ++tricks[turn.Team()];
}

QString WhistMatch::BidText() const {
    return bids.back() == pass ? QStringLiteral("pass") : QString::number(bids.back());
}

bool WhistMatch::PassedOut() const { return std::ssize(bids) == seatCount && HighestCall(bids) == pass; }

int WhistMatch::GetScore(int team) const {
    if (HighestCall(bids) == pass) return 0;

    // Made contracts score the tricks taken, not the call. A call of 8 with 9 tricks gives 9 and
    // 0; with 7 tricks it gives -8 to the declarer's team and 6 to the other.
    const int contract = std::max(HighestCall(bids), lowestContract);
    const bool made = tricks[declarer.Team()] >= contract;
    if (team == declarer.Team()) return made ? tricks[team] : -contract;
    return made ? 0 : tricks[team];
}

Summary WhistMatch::Summarise() const {
    return {.nextFirstTurn = firstTurn.Next(), .scores = {GetScore(0), GetScore(1)}};
}

void WhistMatch::ThrowNotHeld(Card card) const {
    const QString fault = QStringLiteral("card=%1 does not exist for turn=%2").arg(GetCardName(card)).arg(turn.Index());
    TAVLO_LOG("Error") << "<color=red>[ERROR]</color> " << fault << ", firstTurn=" << firstTurn.Index()
                       << ", middles=" << Join(",", middles | std::views::transform(&Card::Id))
                       << ", cards: " << Join(" || ", cards | std::views::transform(Names));
    throw DecodeError(QStringLiteral("[ERROR] %1 firstTurn=%2").arg(fault).arg(firstTurn.Index()));
}

}  // namespace tavlo::whist
