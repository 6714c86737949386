/*
 * Looks up the fixed nodes of the table once and then drives them through properties and triggers.
 * Whether a vote is shown or offered is kept in the nodes alone and read back from them. Seats are
 * mapped to places on the screen before a bubble is picked, so callers pass the match's seats.
 */
#include "games/zamrok/table/fittings.h"

#include "games/zamrok/rules/zamrok_match.h"
#include "rooms/seat_map.h"
#include "table/table_context.h"
#include "ui/effects/animations.h"

namespace tavlo::zamrok {
namespace {

constexpr std::size_t lowDeck = 10;
// The minimum of the fifties system, where only going out opens.
constexpr int unreachableMeld = 150;
constexpr double countTime = 1;

}  // namespace

Fittings::Fittings(const TableContext& context, const Node& graphics)
    : deck(graphics.Find("deck")),
      context(context),
      placeholder(graphics.Find("placeholder")),
      slap(graphics.Find("slap")),
      minMeld(graphics.Find("BottomRight/meld/text")),
      sort(graphics.Find("BottomRight/sort")),
      bids(graphics.Find("bids")),
      bidding(graphics.Find("bidding")),
      counting(context.clock) {}

// The minimum meld keeps its text, from which the next count starts.
void Fittings::Clear() {
    deck.Trigger("returnIm");
    deck.Set("counted", false);
    sort.Set("shown", false);
    ShowPlaceholder(false);
    HideVotes();
    OfferVote(false);
}

void Fittings::ShowDeck(const ZamrokMatch& match) const {
    deck.Set("size", static_cast<int>(match.deck.size()));
    // The count appears at 10 cards and is still hidden at 11.
    deck.Set("counted", match.deck.size() <= lowDeck);
}

void Fittings::ShowPlaceholder(bool shown) const { placeholder.Set("shown", shown); }

void Fittings::Slap(const Node& card) const {
    slap.Set("rotation", -card.LocalRotation());
    slap.Trigger("expand");
}

void Fittings::ShowMinMeld(const ZamrokMatch& match, bool anim) {
    // A count still running would go on writing to the same text, even over the infinity sign.
    counting.StopAll();
    if (match.minMeldInit == unreachableMeld) return minMeld.Set("text", "∞");
    // Starts from the number on show, so a count that was cut short goes on from where it stopped.
    // The infinity sign is no number and reads as 0.
    const int shown = minMeld.Get("text").toInt();
    counting.Start(NumberAnimation(minMeld, shown, match.minMeld, anim && shown != match.minMeld ? countTime : 0));
}

void Fittings::ShowSort() const { sort.Set("shown", context.seats.GetGraphicalIndex().IsValid()); }

void Fittings::ShowVote(Seat voter, bool hak) const {
    Bubble(voter).Set("hak", hak);
    Bubble(voter).Set("shown", true);
}

bool Fittings::ShowsVote(Seat voter) const { return Bubble(voter).Get("shown").toBool(); }

void Fittings::HideVotes() const {
    for (const Node& bubble : bids.Children()) bubble.Set("shown", false);
}

void Fittings::OfferVote(bool offered) const { bidding.Set("shown", offered); }

bool Fittings::OffersVote() const { return bidding.Get("shown").toBool(); }

Node Fittings::Bubble(Seat voter) const { return bids.Child(context.seats.FixTurn(voter)); }

}  // namespace tavlo::zamrok
