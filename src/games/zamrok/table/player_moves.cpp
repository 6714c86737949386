/*
 * Turns taps and drops into actions and passes those that the rules accept to the logic
 * controller. The moves go through Play, which checks them against the live match. Throw and
 * MeldClicked read the match before that, so they first ask HasDrawn.
 */
#include "games/zamrok/table/player_moves.h"

#include "core/banners.h"
#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/fifty_window.h"
#include "rooms/logic_controller.h"
#include "rooms/table_state.h"
#include "table/graphics_controller.h"

namespace tavlo::zamrok {

const ZamrokMatch& PlayerMoves::Live() const { return AsZamrok(*table.context.state.match); }

bool PlayerMoves::OnTurn() const { return table.GetAllowed() && Live().VotingFinished() && !Live().RoundOver(); }

bool PlayerMoves::HasDrawn() const { return OnTurn() && Live().drew; }

void PlayerMoves::Vote(bool hak) { Play(RedealVote(hak)); }

void PlayerMoves::TakeFromDeck() { Play(DrawFromDeck()); }

void PlayerMoves::TakeFromPile() {
    // Whether this is a fifty is read from the window, so it must be closed only afterwards.
    Play(DrawFromDiscards(fifty.IsOpen()));
    fifty.Close();
}

void PlayerMoves::MeldClicked(Seat owner, int index) {
    if (!HasDrawn()) return;
    // CanRemoveMeld is given no owner, so the seat is compared first.
    const bool laidThisTurn = owner == Live().turn && CanRemoveMeld(Live(), index);
    Play(laidThisTurn ? RemoveMeld(index) : RemoveFromMeld(index, owner));
}

bool PlayerMoves::Lay(const Meld& meld) { return Play(AddMeld(meld)); }

bool PlayerMoves::Add(CardId card, const MeldTarget& target) {
    return Play(AddToMeld(target.owner, target.index, card, target.closest));
}

bool PlayerMoves::Throw(CardId card) {
    if (!HasDrawn()) return false;
    const Refusal* refusal = CanDiscard(Live(), card).refusal;
    if (!refusal) return Play(Discard(card));

    table.context.banners.ShowBanner(refusal->Banner());
    if (const std::optional<Action> offence = Penalize(Live(), card, *refusal)) Play(*offence);
    // False even if a penalty was written, because the card itself was not discarded.
    return false;
}

bool PlayerMoves::Play(const Action& action) {
    // The order matters: Live needs a match, which is certain only when the player may act.
    if (!table.GetAllowed() || !CanPlay(Live(), action)) return false;
    table.context.logic.CheckEndOfRound(action);
    return true;
}

}  // namespace tavlo::zamrok
