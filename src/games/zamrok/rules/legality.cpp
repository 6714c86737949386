/*
 * Answers whether an action is legal for the seat on turn, without changing the match. CanPlay
 * decodes the action, lets only votes through until the voting is finished, and then hands each
 * kind of action to its own check. Those checks compare `curMelds`, the table as it is now, with
 * `melds`, the part that stood before this turn. Discards go through FindRefusal, whose first
 * matching rule decides both the message and whether a penalty can follow.
 */
#include "games/zamrok/rules/legality.h"

#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/log.h"

namespace tavlo::zamrok {
namespace {

// The refusals have static storage, so a verdict can carry a plain pointer to one.
constexpr Refusal notDrawn{u"Draw a card first", u"Draw a card first", u"اسحب كرت اولا", u"draw"};
constexpr Refusal meldInsufficient{u"Meld insufficient", u"Meld insufficient", u"النزول غير مكتمل", u"meld"};
constexpr Refusal takenCardUnused{u"Use drawn discard first", u"Use drawn discard first", u"استخدم البايظ المسحوب اولا",
                                  u"discard"};
constexpr Refusal takenCardLast{u"Drawn discard cannot be discarded last", takenCardUnused.english,
                                takenCardUnused.arabic, u"discard"};
// The empty last field means this refusal never leads to a penalty.
constexpr Refusal noFifty{u"You must meld by fifty", u"You must meld by fifty", u"يجب عليك النزول بخمسين", {}};
constexpr Refusal jokerCard{u"Cant discard joker", u"Cant discard joker", u"لا يمكنك رمي الجوكر", u"joker"};
constexpr Refusal coverCard{u"Card is cover", u"Card is cover", u"الكرت غطا", u"cover"};

bool CoverOrJoker(const ZamrokMatch& match, CardId card) { return card.IsFreeJoker() || IsCover(match, card); }

// A seat with nothing on the table does not fall short: it need not open in order to discard.
// Otherwise all its melds count together, so 30 and 24 satisfy a minimum of 51.
bool OpeningFallsShort(const ZamrokMatch& match) {
    const Melds& own = match.curMelds[match.turn];
    return !own.empty() && MeldValue(own) < match.minMeld;
}

// The order of the rules matters, since the first that applies is the one the player is told. Null
// means the discard is allowed.
const Refusal* FindRefusal(const ZamrokMatch& match, CardId card, bool skipDraw) {
    const Cards& hand = match.Hand();
    const bool isLast = hand.size() == 1;
    if (!match.drew && !skipDraw) return &notDrawn;
    if (!isLast && OpeningFallsShort(match)) return &meldInsufficient;
    if (const std::optional<CardId> taken = match.TakenDiscard()) {
        // Even a joker or a cover card may be put back: no other discard is open to the seat.
        if (card == *taken) return isLast ? &takenCardLast : nullptr;
        // Once the taken card has been laid it is no longer in the hand, and the ordinary rules
        // below apply. Cards compare by id, so a second copy counts as the taken one.
        if (Holds(hand, *taken)) return &takenCardUnused;
    }
    if (isLast && match.fifties && !match.fifty) return &noFifty;

    const auto mustKeep = [&match](CardId held) { return CoverOrJoker(match, held); };
    // Jokers and cover cards must be kept only while the hand has something else to throw. With a
    // joker and two cover cards any of the three may go, and a last card always passes here.
    if (!mustKeep(card) || std::ranges::all_of(hand, mustKeep)) return nullptr;
    return card.IsFreeJoker() ? &jokerCard : &coverCard;
}

// The index comes from a decoded action and can be out of range. Callers must ask this before they
// subscript.
bool HasMeld(const Melds& melds, int index) { return index >= 0 && index < std::ssize(melds); }

// An invalid discard is itself a legal action only when the same card would be refused at a cost.
// A card that is not in the hand has no refusal, so it fails here too.
bool CanBePenalized(const ZamrokMatch& match, CardId card) {
    const Refusal* refusal = CanDiscard(match, card).refusal;
    return match.penalty && refusal && !refusal->penaltyReason.isEmpty();
}

// `drew` is tested here for melds, additions and removals because their own checks do not look at
// it. A vote falls to the default, as voting is over by now.
bool CanPlayInTurn(const ZamrokMatch& match, const Move& move) {
    switch (move.kind) {
        case ActionKind::drawDeck: return !match.drew && !match.deck.empty();
        case ActionKind::drawDiscard: return CanDrawDiscard(match, move.fifty);
        case ActionKind::meld: return match.drew && CanMeld(match, move.cards);
        case ActionKind::removeMeld: return match.drew && CanRemoveMeld(match, move.meldIndex);
        case ActionKind::addToMeld: return match.drew && CanAddToMeld(match, move.owner, move.meldIndex, move.card);
        case ActionKind::removeFromMeld: return match.drew && CanRemoveFromMeld(match, move.meldIndex, move.owner);
        case ActionKind::discard:
            return move.invalid ? CanBePenalized(match, move.card) : CanDiscard(match, move.card).allowed;
        default: return false;
    }
}

}  // namespace

DiscardVerdict CanDiscard(const ZamrokMatch& match, CardId card, bool skipDraw) {
    // The empty verdict is neither allowed nor explained, so callers must test `allowed` and not a
    // null refusal.
    if (!Holds(match.Hand(), card)) return {};
    const Refusal* refusal = FindRefusal(match, card, skipDraw);
    return {refusal == nullptr, refusal};
}

std::optional<Action> Penalize(const ZamrokMatch& match, CardId card, const Refusal& refusal) {
    TAVLO_DEBUG() << refusal.logText;
    if (refusal.penaltyReason.isEmpty()) return std::nullopt;
    TAVLO_DEBUG() << "[PENALTY] reason=" << refusal.penaltyReason;
    return match.penalty ? std::optional(InvalidDiscard(card)) : std::nullopt;
}

bool IsCover(const ZamrokMatch& match, CardId card) {
    for (const Melds& melds : match.curMelds)
        for (const Meld& meld : melds)
            if (Fits(meld, card)) return true;
    return false;
}

bool CanDrawDiscard(const ZamrokMatch& match, bool isFifty) {
    return !match.drew && !match.drewDiscard && match.discard && (isFifty || !match.fifties);
}

// Cards are taken from a copy of the hand one at a time, so a card used twice must be held twice.
// Placed jokers are looked up as free ones. One card must remain for the discard: a hand of three
// cannot lay all three.
bool CanMeld(const ZamrokMatch& match, const Meld& meld) {
    if (match.curMelds[match.turn].size() >= maxMeldsPerSeat || MeldValid(meld, true) == MeldKind::none) return false;
    Cards rest = match.Hand();
    return std::ranges::all_of(meld, [&rest](CardId card) { return RemoveOne(rest, card.AsHeld()); }) && !rest.empty();
}

bool CanAddToMeld(const ZamrokMatch& match, Seat p, int m, CardId card) {
    // Only another seat's meld requires the seat's own opening to have reached the minimum; its
    // own melds may grow before that.
    if (p != match.turn && MeldValue(match.curMelds[match.turn]) < match.minMeld) return false;
    if (!HasMeld(match.curMelds[p], m) || !Holds(match.Hand(), card)) return false;
    const Meld& meld = match.curMelds[p][m];
    // The last card may be laid only in exchange for a joker, which comes back to the hand and can
    // then be discarded.
    const bool leavesADiscard = match.Hand().size() > 1 || FreesJoker(meld, card);
    return leavesADiscard && meld.size() < maxRunLength && Fits(meld, card);
}

bool CanRemoveMeld(const ZamrokMatch& match, int m) {
    // Melds laid this turn follow the committed ones. With two committed and three on the table,
    // only index 2 can be removed.
    return HasMeld(match.curMelds[match.turn], m) && !HasMeld(match.melds[match.turn], m);
}

bool CanRemoveFromMeld(const ZamrokMatch& match, int m, Seat p) {
    if (!HasMeld(match.melds[p], m) || !HasMeld(match.curMelds[p], m)) return false;
    const Meld& committed = match.melds[p][m];
    const Meld& current = match.curMelds[p][m];
    // Swapping a card for a joker leaves the length as it was, so a swap alone cannot be taken
    // back.
    if (current.size() == committed.size()) return false;
    const TakeBack changes = ChangesSince(committed, current);
    // Jokers added to this meld during the turn count as well, since they return to the hand with
    // the other added cards. A joker freed from the meld and then laid at its end therefore pays
    // for itself.
    const auto jokers = std::ranges::count(match.Hand(), CardId::FreeJoker()) +
                        std::ranges::count_if(changes.added, &CardId::IsPlacedJoker);
    return static_cast<std::size_t>(jokers) >= changes.jokersRestored;
}

bool CanPlay(const ZamrokMatch& match, const Action& action) {
    // Tested before decoding, so outside a running round the answer is false even for an action
    // that would throw.
    if (match.action == Event::none || match.RoundOver()) return false;
    const Move move = Decode(action);
    return match.VotingFinished() ? CanPlayInTurn(match, move) : move.kind == ActionKind::redealVote;
}

}  // namespace tavlo::zamrok
