/*
 * Draws a trick-taking game and lets the viewer play it. ResetGraphics rebuilds the table from a
 * match at once, while AnimateAction shows a single action as a routine: a deal, a bid or a played
 * card. A tap goes the other way: it is checked against the match and then handed to the logic.
 * Two matches are in use: Live() is the one in the table's state and decides input and shading,
 * while Shown() is the one the animation queue is at and decides delays and where the trick's
 * cards belong.
 */
#include "games/common/tricks/trick_table.h"

#include "games/common/dealing.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "platform/base/utility.h"
#include "platform/engine/stage.h"
#include "rooms/logic_controller.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "table/pieces/animated_horizontal_group.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

namespace {

// Seconds from showing an action to showing the next.
constexpr double dealDelay = 2;
constexpr double moveDelay = 0.75;
constexpr double trickDelay = 1.25;
constexpr double otherDelay = 0.5;

constexpr double dealtCardScale = 0.75;
constexpr double pauseAfterDeal = 0.5;
constexpr double flightTime = 0.2;
constexpr double pauseBeforeCollecting = 0.3;

// Sorted downwards it gives hearts, spades, diamonds and clubs, each from the ace to the two.
std::pair<Suit, int> PlaceInHand(Card card) { return {card.GetSuit(), card.GetNumber()}; }

// Sorts its own copy, so the hand in the match keeps its order.
Cards OptionSort(Cards hand) {
    std::ranges::sort(hand, std::greater(), PlaceInHand);
    return hand;
}

Cards CardsOn(const Node& container) {
    Cards found;
    for (const int id : IdsIn(container)) found.emplace_back(id);
    return found;
}

QString Names(const Cards& hand) { return Join(",", hand | std::views::transform(GetCardName)); }

}  // namespace

TrickTable::TrickTable(const TableContext& context, bool tournamentCloth)
    : GameTable(context, {.graphics = "Tavlo/Games/Common/TrickCards.qml",
                          .properties = {{"tagged", !context.state.Offline()}},
                          .tournamentCloth = tournamentCloth}) {
    connect(&cards, &TableCards::Tapped, this, &TrickTable::OnCardTapped);
    // OnSettingUpdated reports only later changes, so the present setting is applied once here.
    CurveHands();
}

Node TrickTable::AddPanels(const QString& file, QVariantMap properties) {
    // These two replace any properties of the same name from the caller, so the panels agree with
    // the cards on "tagged" and share this table's status.
    properties.insert("tagged", graphics.Get("tagged"));
    properties.insert("status", QVariant::fromValue(&status));
    return context.stage.GetTemplates().Instantiate(file, graphics, properties);
}

// The cast is unchecked, so the state of this table must hold a TrickMatch whenever it holds a
// match.
const TrickMatch* TrickTable::Live() const { return static_cast<const TrickMatch*>(context.state.match.get()); }

bool TrickTable::IsViewer(Seat seat) const { return seat == context.seats.GetGraphicalIndex(); }

Node TrickTable::ViewersHand() const {
    const Seat viewer = context.seats.GetGraphicalIndex();
    return viewer.IsValid() ? HandOf(viewer) : Node();
}

Cards TrickTable::DisplayOrder(const TrickMatch& match, Seat seat) const {
    return IsViewer(seat) ? OptionSort(match.cards[seat]) : match.cards[seat];
}

void TrickTable::ResetGraphics(const Match& clone, bool forceClear) {
    const auto& match = dynamic_cast<const TrickMatch&>(clone);
    ClearGraphics(false, forceClear);
    for (const Seat seat : allSeats) {
        for (const Card card : DisplayOrder(match, seat)) cards.Make(card.Id(), IsViewer(seat), HandOf(seat));
    }
    Seat player = match.led;
    // The cards are kept from the leader on, so a card's place in the list tells whose it is.
    for (const Card card : match.middles) {
        cards.Make(card.Id(), true, trick.PlaceOf(player));
        player = player.Next();
    }
    status.ShowPrevious(match);
    status.ShowHand(match, GoldenHand());
    OnReset(match);
}

void TrickTable::ClearGraphics(bool anim, bool) {
    for (const Seat seat : allSeats) {
        DestroyPieces(HandOf(seat), anim);
        // Cards already taken by a winner go at once, whatever anim says.
        DestroyPieces(At("eats", seat), false);
    }
    trick.Clear(anim);
    status.HidePrevious();
    scoreboard.Close();
}

bool TrickTable::Displays(const Match& clone) const {
    const auto& match = dynamic_cast<const TrickMatch&>(clone);
    // Compares the four hands only, not the trick or the counters. It stops at the first hand that
    // differs, so at most one mismatch is logged.
    return std::ranges::all_of(allSeats, [&](Seat seat) {
        const Cards drawn = CardsOn(HandOf(seat));
        if (IsEquivalent(match.cards[seat], drawn)) return true;
        TAVLO_DEBUG() << "[VALIDATE] cards=" << Names(match.cards[seat]) << " graphic=" << Names(drawn);
        return false;
    });
}

double TrickTable::GetDelay(const QString& act) const {
    if (act == "deal") return dealDelay;
    // The fourth card empties middles in the match, so an empty list after a play means that a
    // trick was just completed and has yet to be collected. Without a shown match the shorter
    // delay applies.
    if (act == "play") return Shown() && Shown()->middles.empty() ? trickDelay : moveDelay;
    return act == "bid" ? moveDelay : otherDelay;
}

Routine TrickTable::RoundEndAnimation() { co_return; }

Routine TrickTable::AnimateAction(ShownMatch clone) {
    // The routines below take this shared pointer by value, so the match stays alive while they
    // are suspended.
    const auto match = std::static_pointer_cast<const TrickMatch>(clone);
    switch (match->action) {
        case TrickAction::Deal: co_await AnimateDeal(match); break;
        case TrickAction::Bid: co_await AnimateBid(match); break;
        case TrickAction::Play: co_await AnimatePlay(match); break;
        case TrickAction::None: break;
    }
}

Routine TrickTable::AnimateDeal(ShownTricks match) {
    ClearGraphics(false, false);
    OnDealing(*match);

    Hands hands;
    Dealing dealing;
    for (const Seat seat : allSeats) {
        hands[seat] = DisplayOrder(*match, seat);
        dealing.hands[seat] = HandOf(seat);
        dealing.counts[seat] = static_cast<int>(hands[seat].size());
    }
    // Keeps its own copy of the hands. The index counts in display order, so the viewer's cards
    // are dealt in their sorted places and need no sorting afterwards. A card starts outside the
    // hands, at reduced size.
    dealing.make = [this, hands](Seat seat, int index) {
        const Node card = cards.Make(hands[seat][index].Id(), IsViewer(seat), graphics);
        card.SetLocalScale(dealtCardScale);
        return card;
    };
    co_await Deal(&context, dealing);
    co_await WaitSeconds(pauseAfterDeal);
    OnDealt(*match);
}

Routine TrickTable::AnimatePlay(ShownTricks match) {
    // The match already shows the state after the play: turn has moved on, to the next seat or,
    // after a fourth card, to the winner of the trick.
    const Seat player = match->PrevTurn();
    // A winner who leads at once cuts the collecting of their trick short.
    CollectTrick(player);
    // A full trick must be gone by now, or Completed() would return the new card along with the
    // old four and it would be collected too.
    MoveCard(cards.Pick(HandOf(player), match->update.Id()), trick.PlaceOf(player), true);

    const bool slap = IsSlap(*match);
    context.audio.PlaySound(slap ? "DiscardStrong" : "Discard");
    OnCardPlayed(*match);
    status.ShowPrevious(*match);
    // The turn has passed on, so the shading of the viewer's hand has to be worked out again.
    ShadeHand();

    co_await WaitSeconds(flightTime);
    if (slap) trick.Slap(player);
    // With fewer than four cards down there is nothing to collect.
    if (trick.Completed().empty()) co_return;
    co_await WaitSeconds(pauseBeforeCollecting);
    // After a fourth card, turn is the winner. If they have already led, that play has collected
    // the trick, fewer than four cards lie here and nothing is taken twice.
    CollectTrick(match->turn);
}

void TrickTable::CollectTrick(Seat winner) {
    // Completed() returns a list of its own, so Take may move the cards to another parent during
    // the loop.
    for (const Node& card : trick.Completed()) Take(*CardItem::Of(card), winner);
}

void TrickTable::Take(CardItem& card, Seat winner) {
    // The new parent takes the card off the trick before it is destroyed, so Completed() no longer
    // finds it.
    Node(&card).SetParent(At("eats", winner));
    card.DestroyAnim(true);
}

void TrickTable::ShadeHand() {
    if (!Live() || !Live()->BiddingOver()) return;
    // When the viewer has no choice to make, or shading is off, this is false and the loop below
    // clears the shade from the whole hand.
    const bool choosing = ShadesCards() && GetAllowed();
    for (CardItem* card : CardsIn(ViewersHand()))
        Node(card).Set("shaded", choosing && !CanPlay(*Live(), Card(card->id())));
}

void TrickTable::SortCardsGraphically() {
    const Node hand = ViewersHand();
    // A spectator who follows no seat has no hand to sort.
    if (!hand) return;
    // Sending each card to the end in sorted order sorts them all. From C A B, moving A gives C B
    // A, moving B gives C A B, and moving C gives A B C.
    for (const Card card : OptionSort(CardsOn(hand))) cards.Pick(hand, card.Id()).SetAsLastSibling();
    hand.Component<AnimatedHorizontalGroup>()->OnChildrenUpdated();
    ShadeHand();
}

void TrickTable::CurveHands() { graphics.Set("curved", context.prefs.GetInt("curved_cards") == 1); }

void TrickTable::OnSettingUpdated(const QString& setting) {
    if (setting == "shade_cards") ShadeHand();
    if (setting == "curved_cards") CurveHands();
    // A completed trick lies here a moment longer, and its winner is the next leader already.
    if (const auto shown = Shown(); shown && setting == "spaced_middles")
        trick.Rearrange(shown->middles.empty() ? shown->prevLed : shown->led);
}

void TrickTable::OnCardTapped(CardItem* tapped) {
    // Only a card in the hand of the seat on turn counts, so taps on the trick or on other hands
    // do nothing. GetAllowed() is asked first, as Live() is null before the first deal.
    if (!GetAllowed() || Node(tapped).Parent() != HandOf(Live()->turn)) return;
    const Card card(tapped->id());
    // Until the bids are in, a tap belongs to the game's opening phase and must not go on to play
    // the card.
    if (!Live()->BiddingOver()) return OnTapWhileBidding(card);
    // The rule is tested here whatever the shading shows, since shading can be switched off.
    if (CanPlay(*Live(), card)) context.logic.CheckEndOfRound(Play(card));
}

}  // namespace tavlo
