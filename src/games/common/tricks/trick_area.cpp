/*
 * Finds the nodes in which the cards of a trick lie, and moves, slaps and clears the cards there.
 * The preference is read at each call, so cards laid before it changed lie in the former place
 * until Rearrange moves them. That is why searching and clearing cover both the pile and the four
 * spots.
 */
#include "games/common/tricks/trick_area.h"

#include "platform/base/prefs.h"
#include "rooms/seat_map.h"
#include "table/pieces/draggable.h"
#include "table/table_context.h"

namespace tavlo {

namespace {

constexpr QSizeF slapSize(240, 300);
constexpr double spacedSlapScale = 0.875;

}  // namespace

Node TrickArea::PlaceOf(Seat seat) const { return Spaced() ? Spot(seat) : Pile(); }

std::vector<Node> TrickArea::Completed() const {
    // The starting seat affects only the order, and the test below needs only the number.
    std::vector<Node> cards = CardsFrom(allSeats.front());
    if (std::ssize(cards) < seatCount) cards.clear();
    return cards;
}

void TrickArea::Rearrange(Seat led) const {
    Seat seat = led;
    // The list is a copy, so changing parents does not disturb the loop. The first card is the
    // leader's, and each later one belongs to the next seat.
    for (const Node& card : CardsFrom(led)) {
        if (card.Parent() != PlaceOf(seat)) card.SetParent(PlaceOf(seat));
        seat = seat.Next();
    }
}

void TrickArea::Slap(Seat seat) const {
    const Node slap = graphics.Find("slap");
    slap.SetSize(Spaced() ? slapSize * spacedSlapScale : slapSize);
    // Takes the position of the newest card, the last child, so the card must have been put there
    // before the slap.
    slap.SetPosition(PlaceOf(seat).LastChild().Position());
    slap.Trigger("expand");
}

void TrickArea::Clear(bool anim) const {
    DestroyPieces(Pile(), anim);
    for (const Seat seat : allSeats) DestroyPieces(Spot(seat), anim);
}

bool TrickArea::Spaced() const { return context.prefs.GetInt("spaced_middles") == 1; }

// The spots are numbered by place on screen, so the seat is converted first.
Node TrickArea::Spot(Seat seat) const { return graphics.Find(QString("middles%1").arg(context.seats.FixTurn(seat))); }

std::vector<Node> TrickArea::CardsFrom(Seat led) const {
    std::vector<Node> cards = Pile().Children();
    for (int step = 0; step < seatCount; ++step)
        std::ranges::copy(Spot(led.Next(step)).Children(), std::back_inserter(cards));
    return cards;
}

}  // namespace tavlo
