/*
 * Plays one action on the table's nodes, which still lie as they did before it, while the match
 * already holds the state after it. Animate picks the step by the match's event, and the step
 * moves nodes until the two agree. Deals, votes and invalid discards wait between their stages;
 * the other steps start their moves and return. Cards are looked up by id, so a table out of step
 * with the match ends in an exception.
 */
#include "games/zamrok/table/action_animator.h"

#include <QScopeGuard>

#include "core/banners.h"
#include "core/texts/markup.h"
#include "games/common/dealing.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/fittings.h"
#include "games/zamrok/table/meld_selection.h"
#include "games/zamrok/table/own_hand.h"
#include "games/zamrok/table/table_pieces.h"
#include "rooms/table_state.h"
#include "table/graphics_controller.h"
#include "ui/audio/audio_manager.h"

namespace tavlo::zamrok {
namespace {

constexpr double pauseBeforeDeal = 0.4;
constexpr double pauseAfterDeal = 0.5;
constexpr double verdictTime = 1.5;
constexpr double pauseAfterVote = 0.5;
constexpr double offenceTime = 0.75;

Node FindIn(const std::vector<Node>& cards, CardId id) {
    const auto found = std::ranges::find(cards, id, IdOf);
    if (found == cards.end()) throw std::runtime_error("The table lacks " + GetCardName(id).toStdString());
    return *found;
}

}  // namespace

ActionAnimator::ActionAnimator(const GraphicsController& table, TablePieces& pieces, Fittings& fittings,
                               OwnHand& ownHand, MeldSelection& selection)
    : table(table),
      context(table.context),
      pieces(pieces),
      fittings(fittings),
      ownHand(ownHand),
      selection(selection) {}

// The pointer is taken by value so that the coroutine's frame owns the match across every wait.
// The three awaited routines hold only a raw pointer to it.
Routine ActionAnimator::Animate(std::shared_ptr<const ZamrokMatch> shown) {
    const ZamrokMatch& match = *shown;
    // ShowMeld still needs the selection to tell equal cards apart, and clears it itself.
    if (match.action != Event::meld) selection.ClearSelection();
    // During a vote the earlier bubbles stay up; ShowVote hides them once the voting is finished.
    if (match.action != Event::redealVote) fittings.HideVotes();

    switch (match.action) {
        case Event::deal: co_await ShowDeal(&match); break;
        case Event::redealVote: co_await ShowVote(&match); break;
        case Event::invalidDiscard: co_await ShowInvalidDiscard(&match); break;
        case Event::drawDeck: ShowDrawDeck(match); break;
        case Event::drawDiscard: ShowDrawDiscard(match); break;
        // After a discard the turn has already moved on, so the card came from the previous seat.
        // After a returned one it came from the seat on turn.
        case Event::discard: ShowDiscard(match, match.PrevTurn()); break;
        case Event::returnDiscard: ShowDiscard(match, match.turn); break;
        case Event::meld: ShowMeld(match); break;
        case Event::addToMeld:
        case Event::addToMeldJoker: ShowAddition(match); break;
        case Event::removeMeld:
        case Event::removeFromMeld: ShowTakeBack(match); break;
        case Event::none: break;
    }
}

Routine ActionAnimator::ShowDeal(const ZamrokMatch* match) {
    Dealing dealing;
    PerSeat<Cards> hands;
    for (const Seat seat : allSeats) {
        hands[seat] = ownHand.InOrder(*match, seat);
        dealing.hands[seat] = pieces.Hand(seat);
        dealing.counts[seat] = static_cast<int>(hands[seat].size());
        // Each fan is told its full count before the first card arrives.
        dealing.hands[seat].Set("dealt", dealing.counts[seat]);
    }
    // Runs on every way out, also when a wait is cut short or something throws, so no fan keeps a
    // count from an unfinished deal. It holds its own copy of the nodes.
    const auto release = qScopeGuard([fans = dealing.hands] {
        for (const Node& fan : fans) fan.Set("dealt", 0);
    });
    // Cards are created one at a time as the deal asks for them. The index counts in the order
    // from InOrder, so the viewer's hand arrives already arranged.
    dealing.make = [this, hands](Seat seat, int index) {
        return pieces.NewCard(hands[seat][index], pieces.ShowsHand(seat), fittings.deck);
    };

    fittings.ShowMinMeld(*match, true);
    fittings.ShowDeck(*match);
    fittings.deck.Trigger("toCenter");
    co_await WaitSeconds(pauseBeforeDeal);
    co_await tavlo::Deal(&context, dealing);
    fittings.deck.Trigger("toCorner");
    co_await WaitSeconds(pauseAfterDeal);

    // If no vote is pending, the pile's placeholder appears at once. Otherwise it waits for the
    // verdict, and the vote is offered only to a player who may act.
    fittings.ShowSort();
    fittings.ShowPlaceholder(match->VotingFinished());
    fittings.OfferVote(!match->VotingFinished() && table.GetAllowed());
}

Routine ActionAnimator::ShowVote(const ZamrokMatch* match) {
    fittings.ShowVote(match->PrevTurn(), match->update.hak);
    if (match->VotingFinished()) {
        co_await WaitSeconds(verdictTime);
        fittings.ShowPlaceholder(!match->RoundOver());
        fittings.HideVotes();
    } else {
        fittings.OfferVote(table.GetAllowed());
    }
    co_await WaitSeconds(pauseAfterVote);
}

Routine ActionAnimator::ShowInvalidDiscard(const ZamrokMatch* match) {
    const Node card = pieces.Pick(match->turn, match->update.card);
    {
        // The card goes back even when the player is quick to make another move.
        const auto takeBack = qScopeGuard(
            [card, hand = card.Parent(), place = card.SiblingIndex(), faceUp = pieces.ShowsHand(match->turn)] {
                MoveCard(card, hand, faceUp);
                // The index counts among the hand's children, so it can be restored only after the
                // card is back under the hand.
                card.SetSiblingIndex(place);
            });
        // The guard has already noted the card's parent and place, which this move changes.
        pieces.MoveToPile(card);
        context.audio.PlaySound("Discard");
        co_await WaitSeconds(offenceTime);
    }
    // The inner block has ended by now, so the card is sent back before the banner appears.
    AnnouncePenalty(*match);
}

void ActionAnimator::ShowDrawDeck(const ZamrokMatch& match) {
    context.audio.PlaySound("Draw");
    fittings.ShowDeck(match);
    pieces.MoveToHand(pieces.NewCard(match.update.card, false, fittings.deck), match.turn);
}

void ActionAnimator::ShowDrawDiscard(const ZamrokMatch& match) {
    const Node card = pieces.discard.LastChild();
    context.audio.PlaySound(match.fifty ? "DrawStrong" : "Draw");
    // The slap reads the card's rotation, so it has to come before the card leaves the pile.
    if (match.fifty) fittings.Slap(card);
    pieces.MoveToHand(card, match.turn, match.TakenDiscard());
    // Counted after the move: the placeholder shows only if the card taken was the last one.
    fittings.ShowPlaceholder(pieces.discard.ChildCount() == 0);
}

void ActionAnimator::ShowDiscard(const ZamrokMatch& match, Seat discarder) {
    const Node card = pieces.Pick(discarder, match.update.card);
    pieces.MoveToPile(card);
    // Marks on the cards that stay in the hand last until the seat's next discard.
    for (const Node& kept : pieces.Hand(discarder).Children()) kept.Set("marked", false);
    fittings.ShowPlaceholder(false);
    fittings.ShowMinMeld(match, true);

    // The match is the state after the discard, so an empty hand means that this card was the
    // last.
    const bool wentOut = match.cards[discarder].empty();
    context.audio.PlaySound(wentOut ? "DiscardStrong" : "Discard");
    if (wentOut) fittings.Slap(card);
    if (match.action == Event::returnDiscard) AnnouncePenalty(match);
}

void ActionAnimator::ShowMeld(const ZamrokMatch& match) {
    // Of two cards alike, the selected one is laid.
    std::vector<Node> held = pieces.Hand(match.turn).Children();
    // FindIn takes the first match, so selected cards go to the front. With equal cards at places
    // 2 and 6 and the latter selected, the one from place 6 is found first.
    std::ranges::stable_partition(held, [this](const Node& card) { return selection.IsSelected(card); });
    selection.ClearSelection();

    context.audio.PlaySound("Meld");
    const Node meld = pieces.NewMeld(match.turn);
    for (const CardId entry : match.update.cards) {
        const Node card = FindIn(held, entry.AsHeld());
        // Without this, a second entry with the same id would find the same node again instead of
        // its twin.
        std::erase(held, card);
        MoveToMeld(card, meld, entry);
    }
}

void ActionAnimator::ShowAddition(const ZamrokMatch& match) {
    const Update& added = match.update;
    const Node meld = pieces.MeldRow(added.owner).Child(added.meldIndex);
    const Node card = pieces.Pick(match.turn, added.card);
    if (match.action == Event::addToMeldJoker) {
        context.audio.PlaySound("Draw");
        // The joker is looked up as the joker form of the card that replaces it. It leaves before
        // Arrange, which is given the meld as it stands without it.
        pieces.MoveToHand(FindIn(meld.Children(), added.card.AsJoker()), match.turn);
    }
    context.audio.PlaySound("Discard");
    MoveToMeld(card, meld, added.entered);
    Arrange(meld, match.curMelds[added.owner].at(added.meldIndex));
}

// Taking back an opening also undoes what it allowed the seat to add elsewhere, so every meld is compared.
void ActionAnimator::ShowTakeBack(const ZamrokMatch& match) {
    context.audio.PlaySound("Draw");
    if (match.action == Event::removeMeld) {
        const Node meld = pieces.MeldRow(match.turn).Child(match.update.meldIndex);
        for (const Node& card : meld.Children()) pieces.MoveToHand(card, match.turn, match.TakenDiscard());
        // Nodes and curMelds are paired by index below, so the row must lose this meld first for
        // the later ones to line up.
        meld.Destroy();
    }
    // All seats' extras return before any joker is restored. A joker swapped out of one meld may
    // have been laid in another, and RestoreJokers can pick it only from the hand.
    for (const Seat owner : allSeats) ReturnExtras(match, owner);
    for (const Seat owner : allSeats) RestoreJokers(match, owner);
}

void ActionAnimator::ReturnExtras(const ZamrokMatch& match, Seat owner) {
    for (const Node& meld : pieces.MeldRow(owner).Children()) {
        // A copy, from which each lying card strikes off one entry. If 5, 6, 7, 8 lie there and
        // the match keeps 5, 6, 7, the 8 finds no entry and goes back to the hand.
        Meld kept = match.curMelds[owner].at(meld.SiblingIndex());
        for (const Node& card : meld.Children())
            if (!RemoveOne(kept, IdOf(card))) pieces.MoveToHand(card, match.turn, match.TakenDiscard());
    }
}

void ActionAnimator::RestoreJokers(const ZamrokMatch& match, Seat owner) {
    for (const Node& meld : pieces.MeldRow(owner).Children()) {
        const Meld& wanted = match.curMelds[owner].at(meld.SiblingIndex());
        // The reverse of ReturnExtras: the lying cards are struck off, and an entry left without
        // one is fetched from the hand.
        Cards lying = HeldBy(meld);
        for (const CardId entry : wanted)
            if (!RemoveOne(lying, entry)) MoveToMeld(pieces.Pick(match.turn, entry.AsHeld()), meld, entry);
        Arrange(meld, wanted);
    }
}

void ActionAnimator::AnnouncePenalty(const ZamrokMatch& match) const {
    if (!match.penalty) return;
    const UserPtr offender = context.state.cachedSeats[match.turn];
    // The seat may have no user, or one without a handle; both are called "Player". A handle is
    // escaped so that its characters are not read as markup.
    const QString name = offender && !offender->handle.isEmpty() ? markup::Escape(offender->handle) : "Player";
    // The places are numbered because the Arabic text names the points before the player.
    const Text banner{"%1 has been penalized with %2 points", "تم اضافة %2 الى اسكور %1"};
    context.banners.ShowBanner(banner.Arg(name, match.PenaltyPoints()));
}

}  // namespace tavlo::zamrok
