#include "games/whist/rules/robot/robot_turn.h"

#include "games/whist/rules/legality.h"
#include "games/whist/rules/robot/bidding.h"
#include "games/whist/rules/robot/card_play.h"
#include "games/whist/rules/whist_match.h"

namespace tavlo::whist {

namespace {

Card ChooseCard(const WhistMatch& match, Suit trump) {
    return GetMove({match.cards, match.middles, match.turn, trump}, masterLevel);
}

// A stored call is not checked, so the contract may allow no lead at all. The table must go on even then.
Card FirstLegalCard(const WhistMatch& match) {
    const Cards& hand = match.cards[match.turn];
    const auto legal = std::ranges::find_if(hand, [&match](Card card) { return CanPlay(match, card); });
    if (legal != hand.end()) return *legal;
    return hand.empty() ? Card::None() : hand.front();
}

// The robot remembers nothing, so it works out its call again to learn which suit it meant. Another result shows
// that a human made the call and has left since.
Card OpeningLead(const WhistMatch& match) {
    const CallSpan earlier = match.CallsBefore(match.turn);
    const Naming naming = GetNameMedium(match.cards, earlier, match.turn);
    const bool ownCall = naming.call != pass && naming.call == match.bids[earlier.size()];
    return ownCall ? ChooseCard(match, naming.trump) : FirstLegalCard(match);
}

}  // namespace

Action ChooseAction(const WhistMatch& match, bool penalty) {
    if (match.trump) return Play(ChooseCard(match, *match.trump));
    if (match.BiddingOver()) return Play(penalty ? FirstLegalCard(match) : OpeningLead(match));
    return Bid(penalty ? pass : GetNameMedium(match.cards, match.bids, match.turn).call);
}

}  // namespace tavlo::whist
