/*
 * Shows a Whist match on the trick table and passes the player's calls on to the logic. The base
 * class calls the hooks, which cast the match they get to WhistMatch and hand it to calling for
 * the bids or to teams for the totals and the play. A call comes back from the panel through the
 * Called signal to SendCall, which checks it against the live match before the logic gets it.
 */
#include "games/whist/table/whist_graphics.h"

#include "games/whist/rules/legality.h"
#include "games/whist/rules/whist_match.h"
#include "platform/base/prefs.h"
#include "rooms/logic_controller.h"
#include "rooms/table_state.h"

namespace tavlo::whist {

namespace {

constexpr double lastCallTime = 1;
constexpr int usualScoreLimit = 25;

// Throws std::bad_cast for a match of another kind, because the cast is to a reference.
const WhistMatch& AsWhist(const Match& match) { return dynamic_cast<const WhistMatch&>(match); }

// A seek wins whatever the totals are.
bool Won(int team, const WhistMatch& finished) {
    const int other = 1 - team;
    // With totals of 20 to 12 and a seek by team 1, team 0 loses here, before its higher total is
    // looked at. Without a seek, equal totals win for neither team.
    if (finished.tricks[other] == seekTricks) return false;
    return finished.tricks[team] == seekTricks || finished.scores[team] > finished.scores[other];
}

}  // namespace

WhistGraphics::WhistGraphics(const TableContext& context) : TrickTable(context, true) {}

void WhistGraphics::InitializeGraphics() {
    AddPanels("Tavlo/Games/Whist/WhistPanels.qml",
              {{"calling", QVariant::fromValue(&calling)}, {"teams", QVariant::fromValue(&teams)}});
    connect(&calling, &Calling::Called, this, &WhistGraphics::SendCall);
}

void WhistGraphics::ClearGraphics(bool anim, bool forceClear) {
    TrickTable::ClearGraphics(anim, forceClear);
    calling.HideCalls();
    calling.Withdraw();
    teams.HidePlay();
}

std::optional<Text> WhistGraphics::CanCommunicate() const {
    const RoomPtr& room = context.state.room;
    // Live() is tested before it is dereferenced. An empty result means that nothing here forbids
    // communication.
    if (!room || !room->Running() || !Live() || Live()->BiddingOver()) return std::nullopt;
    return Text{"Communication is disallowed during bidding", "التواصل غير مسموح اثناء التسمية"};
}

void WhistGraphics::OnReset(const TrickMatch& match) {
    if (!match.BiddingOver()) calling.ShowCalls(AsWhist(match));
    OfferCalls();
    teams.ShowTotals(AsWhist(match));
    teams.ShowPlay(AsWhist(match));
}

void WhistGraphics::OnDealing(const TrickMatch& match) {
    teams.CountTotals(AsWhist(match));
    status.ShowHand(match, GoldenHand());
}

Routine WhistGraphics::AnimateBid(ShownTricks match) {
    calling.ShowCalls(AsWhist(*match));
    OfferCalls();
    if (!match->BiddingOver()) co_return;

    // Keeps the last call on view for a second before all calls are hidden.
    co_await WaitSeconds(lastCallTime);
    calling.HideCalls();
    ShadeHand();
}

void WhistGraphics::OnCardPlayed(const TrickMatch& match) {
    calling.HideCalls();
    teams.ShowPlay(AsWhist(match));
    // The totals count up at each deal, and no deal follows the last hand.
    if (match.Over(false)) teams.CountTotals(AsWhist(match));
}

void WhistGraphics::OfferCalls() {
    if (MayCall()) calling.Offer(AsWhist(*Live()));
}

void WhistGraphics::SendCall(int call) {
    // The signal can come after the turn or the bidding has ended, so permission is checked again.
    // A call that fails is dropped without a message.
    if (MayCall() && CanBid(AsWhist(*Live()), call)) context.logic.CheckEndOfRound(Bid(call));
}

// The whist:: is needed: a plain CanPlay would find this member and not the rule.
bool WhistGraphics::CanPlay(const TrickMatch& match, Card card) const { return whist::CanPlay(AsWhist(match), card); }

bool WhistGraphics::ShadesCards() const { return context.prefs.GetInt("shade_cards") != 0; }

bool WhistGraphics::IsSlap(const TrickMatch& match) const {
    // Once a finished trick has left middles, it is read from prevMiddles. One of the two must
    // hold a card, as front() and back() need one.
    const Cards& played = match.middles.empty() ? match.prevMiddles : match.middles;
    return played.front().GetSuit() != match.trump && played.back().GetSuit() == match.trump;
}

ScoreFormat WhistGraphics::GetScoreFormat(const Match* live) const {
    return {TeamSides(),
            Text{"Score limit: %1", "حد النقاط: %1"}.Arg(live ? AsWhist(*live).maxScore : usualScoreLimit)};
}

ScoreSheet WhistGraphics::GetScoreSheet(const Match& shown) const {
    ScoreSheet sheet{.totals = shown.scores};
    // Team 0's list sets the number of rows, so team 1's must be at least as long.
    for (std::size_t hand = 0; hand < shown.rounds[0].size(); ++hand)
        sheet.rows.push_back({QString::number(shown.rounds[0][hand]), QString::number(shown.rounds[1][hand])});
    return sheet;
}

MatchOutcome WhistGraphics::GetOutcome(const Match& finished) const {
    const WhistMatch& match = AsWhist(finished);
    MatchOutcome outcome;
    for (const Side& side : TeamSides()) {
        const int team = side.seat.Team();
        outcome.standings.push_back({side, match.scores[team], Won(team, match)});
    }
    if (std::ranges::max(match.tricks) == seekTricks) outcome.special = Text{"Seeeeek!", "سيييييك!"};
    return outcome;
}

}  // namespace tavlo::whist
