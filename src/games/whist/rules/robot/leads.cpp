/*
 * Chooses the card that starts a trick, with all four hands open to it. Each rule gives a card or
 * Card::None(), and LeadExpert and LeadMaster list their rules by preference, so that FirstOf
 * takes the first that applies. The lists are built in full before FirstOf looks at them, so a
 * rule must cope with a position that does not suit it. BestReturn ends both as the fallback.
 */
#include "games/whist/rules/robot/leads.h"

#include "games/whist/rules/robot/side_suits.h"

namespace tavlo::whist {

namespace {

// The value of the best trump that a hand could ruff this suit with; 0 when it cannot ruff.
int RuffValue(const Position& p, const Cards& hand, Suit suit) {
    return HasColor(hand, suit) ? 0 : GetValue(BestOfColor(hand, p.trump), p.trump);
}

int OpponentsRuffValue(const Position& p, Suit suit) {
    return std::max(RuffValue(p, p.Next(), suit), RuffValue(p, p.Previous(), suit));
}

bool IsSafeSideSuit(const Position& p, Suit suit) { return suit != p.trump && OpponentsRuffValue(p, suit) == 0; }

// The robot's lowest or highest card in the first suit that it holds and that passes the test.
Card LowWhere(const Position& p, auto test) {
    // A void gives Card::None() even where the test passes, and the search then goes on to the
    // next suit.
    return InFirstSuit([&](Suit suit) { return test(suit) ? p.Lowest(suit) : Card::None(); });
}

Card HighWhere(const Position& p, auto test) {
    return InFirstSuit([&](Suit suit) { return test(suit) ? p.Highest(suit) : Card::None(); });
}

Card DrawTrumps(const Position& p) {
    // The robot leads the top trump if it has it; if the partner has it, a low one leaves the
    // trick to the partner. Against five trumps a hand needs at least four, since (5 + 1) / 2 is
    // 3.
    if (p.OutlastsOpponents(p.Mine()) && p.HoldsMaster(p.Mine(), p.trump)) return p.Highest(p.trump);
    if (p.OutlastsOpponents(p.Partner()) && p.HoldsMaster(p.Partner(), p.trump)) return p.Lowest(p.trump);
    return Card::None();
}

Card LeadToPartnersWinner(const Position& p) {
    return LowWhere(p, [&](Suit suit) {
        // In the second case the robot holds its top card back if it has a lower one, and the
        // partner wins with the next best.
        const bool partnerWins =
            p.HoldsMaster(p.Partner(), suit) ||
            (p.HoldsMaster(p.Mine(), suit) && Holds(p.Partner(), NextBestOfColorAll(p.hands, suit)));
        return partnerWins && IsSafeSideSuit(p, suit);
    });
}

Card CashSafeMaster(const Position& p) {
    return HighWhere(p, [&](Suit suit) { return p.HoldsMaster(p.Mine(), suit) && IsSafeSideSuit(p, suit); });
}

Card GivePartnerARuff(const Position& p) {
    // The strict comparison also drops a suit that the partner cannot ruff, because 0 is never
    // greater.
    return LowWhere(p, [&](Suit suit) { return RuffValue(p, p.Partner(), suit) > OpponentsRuffValue(p, suit); });
}

bool TopsAtSecondBest(const Position& p, const Cards& hand, Suit suit) {
    // Without the first test, a void would match in a suit with fewer than two cards left, as both
    // queries then give Card::None().
    return HasColor(hand, suit) && BestOfColor(hand, suit) == NextBestOfColorAll(p.hands, suit);
}

}  // namespace

Card OpenTrumps(const Position& p) {
    return Holds(p.Partner(), Card(p.trump, Rank::Ace)) ? p.Lowest(p.trump) : p.Highest(p.trump);
}

Card CashAnyMaster(const Position& p) {
    return HighWhere(p, [&](Suit suit) { return p.HoldsMaster(p.Mine(), suit); });
}

Card LeadExpert(const Position& p) {
    // Unlike in LeadMaster, none of these rules looks at what the opponents could ruff with.
    return FirstOf({
        p.OutlastsOpponents(p.Mine()) ? p.Highest(p.trump) : Card::None(),
        CashAnyMaster(p),
        LowWhere(p, [&](Suit suit) { return p.HoldsMaster(p.Partner(), suit); }),
        LowWhere(p, [&](Suit suit) { return RuffValue(p, p.Partner(), suit) > 0; }),
        LowWhere(p, [&](Suit suit) { return TopsAtSecondBest(p, p.Partner(), suit); }),
        HighWhere(p, [&](Suit suit) { return TopsAtSecondBest(p, p.Mine(), suit); }),
        BestReturn(p),
    });
}

Card LeadMaster(const Position& p) {
    return FirstOf({DrawTrumps(p), LeadToPartnersWinner(p), CashSafeMaster(p), GivePartnerARuff(p), BestReturn(p)});
}

}  // namespace tavlo::whist
