/*
 * Builds the whole table from a match state, takes it down again, and tells whether what lies on
 * it agrees with a state. Drawing seats only adds pieces, so a clear has to come first, or hands
 * and melds would be doubled. The pile may outlive a clear, and a card is laid on it only when its
 * top differs from the state's discard. The check reads card ids back from the nodes, so it
 * compares what is really on the table and not what was last drawn.
 */
#include "games/zamrok/table/table_painter.h"

#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/fittings.h"
#include "games/zamrok/table/own_hand.h"
#include "games/zamrok/table/table_pieces.h"
#include "platform/base/utility.h"
#include "table/graphics_controller.h"

namespace tavlo::zamrok {
namespace {

// A meld outlasts the fading of its cards.
constexpr double meldRemovalDelay = 0.55;

}  // namespace

TablePainter::TablePainter(const GraphicsController& table, TablePieces& pieces, Fittings& fittings, OwnHand& ownHand)
    : table(table), pieces(pieces), fittings(fittings), ownHand(ownHand), routines(table.context.clock) {}

void TablePainter::Clear(bool anim, bool withPile) {
    for (const Seat seat : allSeats) {
        DestroyPieces(pieces.Hand(seat), anim);
        for (const Node& meld : pieces.MeldRow(seat).Children()) {
            DestroyPieces(meld, anim);
            if (anim) {
                // The routine keeps its own copy of the node, as the loop has long ended when it
                // runs.
                routines.Invoke([meld] { meld.Destroy(); }, meldRemovalDelay);
            } else {
                meld.Destroy();
            }
        }
    }
    if (withPile) DestroyPieces(pieces.discard, anim);
    fittings.Clear();
}

void TablePainter::Draw(const ZamrokMatch& match) {
    for (const Seat seat : allSeats) DrawSeat(match, seat);
    DrawPile(match);
    DrawVotes(match);
    fittings.ShowDeck(match);
    fittings.ShowMinMeld(match, false);
    fittings.ShowSort();
}

void TablePainter::DrawSeat(const ZamrokMatch& match, Seat seat) {
    // Only the seat on turn, and only after its draw, can hold a card taken from the pile. For
    // other seats this is empty, and a card never equals an empty optional, so nothing is marked.
    const std::optional<CardId> taken = seat == match.turn && match.drew ? match.TakenDiscard() : std::nullopt;
    for (const CardId card : ownHand.InOrder(match, seat))
        pieces.NewCard(card, pieces.ShowsHand(seat), pieces.Hand(seat)).Set("marked", card == taken);
    for (const Meld& meld : match.curMelds[seat]) {
        const Node laid = pieces.NewMeld(seat);
        for (const CardId card : meld) pieces.NewCard(card, true, laid);
    }
}

void TablePainter::DrawPile(const ZamrokMatch& match) {
    fittings.ShowPlaceholder(!match.discard && match.VotingFinished());
    // A state without a discard also counts as displayed, so the discard is read only when there
    // is one, and a pile that kept its top card does not get it twice.
    if (!DisplaysPile(match)) pieces.NewCard(*match.discard, true, pieces.discard);
}

void TablePainter::DrawVotes(const ZamrokMatch& match) {
    // Once voting is over, the votes are still drawn for the state whose action is the redeal vote
    // itself, so that the last vote is seen.
    if (match.VotingFinished() && match.action != Event::redealVote) return;
    for (int vote = 0; vote < std::ssize(match.bids); ++vote)
        fittings.ShowVote(match.Voter(vote), match.bids[vote] != 0);
    fittings.OfferVote(!match.VotingFinished() && table.GetAllowed());
}

bool TablePainter::Displays(const ZamrokMatch& match) const {
    return DisplaysPile(match) && DisplaysVotes(match) &&
           std::ranges::all_of(allSeats, [&](Seat seat) { return DisplaysSeat(match, seat); });
}

bool TablePainter::DisplaysSeat(const ZamrokMatch& match, Seat seat) const {
    const auto holds = [](const Node& group, const Cards& cards) { return IsEquivalent(HeldBy(group), cards); };
    // Melds are compared by place in the row, the first node with the first meld and so on. A
    // differing number of melds fails too.
    return holds(pieces.Hand(seat), match.cards[seat]) &&
           std::ranges::equal(pieces.MeldRow(seat).Children(), match.curMelds[seat], holds);
}

bool TablePainter::DisplaysPile(const ZamrokMatch& match) const {
    const Node top = pieces.discard.LastChild();
    // The top node is tested before its id is read, since IdOf throws for a node that is no card.
    return !match.discard || (top && IdOf(top) == *match.discard);
}

bool TablePainter::DisplaysVotes(const ZamrokMatch& match) const {
    if (match.VotingFinished()) return !fittings.OffersVote();
    // Only the presence of a vote is checked for each bid made so far, not whether it was a yes or
    // a no.
    for (int vote = 0; vote < std::ssize(match.bids); ++vote)
        if (!fittings.ShowsVote(match.Voter(vote))) return false;
    return !fittings.OffersVote() || table.GetAllowed();
}

}  // namespace tavlo::zamrok
