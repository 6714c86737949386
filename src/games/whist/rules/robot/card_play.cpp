#include "games/whist/rules/robot/card_play.h"

#include "games/whist/rules/robot/leads.h"
#include "games/whist/rules/robot/side_suits.h"

namespace tavlo::whist {

namespace {

// The value of the card that a seat has played, or of the best one that it still can.
int Threat(const Position& p, Seat seat) {
    if (const Card played = p.PlayedBy(seat); played.IsValid()) return p.ValueInTrick(played);
    return p.ValueInTrick(FirstOf({BestOfColor(p.hands[seat], p.Led()), BestOfColor(p.hands[seat], p.trump)}));
}

int OpponentsThreat(const Position& p) { return std::max(Threat(p, p.seat.Next()), Threat(p, p.seat.Previous())); }

bool PartnerWins(const Position& p) { return Threat(p, p.seat.Partner()) > OpponentsThreat(p); }

Card FollowCheaply(const Position& p) {
    if (HasColor(p.Mine(), p.Led())) return PartnerWins(p) ? p.Lowest(p.Led()) : p.BeatOrDuck(OpponentsThreat(p));
    const Card ruff = PartnerWins(p) ? Card::None() : MinCardAbove(p.Mine(), p.trump, p.trump, OpponentsThreat(p));
    return ruff.IsValid() ? ruff : BestBosh(p);
}

// Third hand plays high: a card that tops the table wins, or at least forces out a better one.
Card ThirdHandHigh(const Position& p) {
    if (!p.IsThirdToPlay() || PartnerWins(p)) return Card::None();
    const Card highest = p.Highest(p.Led());
    const Card onTop = p.trick[WinningPosition(p.trick, p.trump)];
    return p.ValueInTrick(highest) >= p.ValueInTrick(onTop) ? highest : Card::None();
}

}  // namespace

Card GetMove(const Position& position, int level) {
    if (level == hardLevel) return GetMoveHard(position);
    return level > hardLevel && level <= masterLevel ? GetMoveMaster(position) : GetMoveMedium(position);
}

Card GetMoveExpert(const Position& p) {
    if (p.trick.empty()) return IsFirstInRound(p.hands) ? OpenTrumps(p) : LeadExpert(p);
    return FollowCheaply(p);
}

Card GetMoveMaster(const Position& p) {
    if (p.trick.empty()) return IsFirstInRound(p.hands) ? OpenTrumps(p) : LeadMaster(p);
    return FirstOf({ThirdHandHigh(p), FollowCheaply(p)});
}

}  // namespace tavlo::whist
