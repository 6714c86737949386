/*
 * Packs a pass into one integer and back: 4 cards of 6 bits and 2 bits for the seat make 26.
 */
#include "games/hearts/rules/pass.h"

namespace tavlo::hearts {

namespace {

constexpr int seatBits = 2;

}  // namespace

qint64 CompressDees(const Pass& pass) {
    qint64 payload = 0;
    for (const Card card : pass.cards) payload = payload << cardIdBits | CardInBits(card.Id()).Id();
    return payload << seatBits | pass.player.Index();
}

Pass DecompressDees(qint64 payload) {
    // The mask works because the four seats fill two bits exactly.
    Pass pass{.player = Seat(static_cast<int>(payload & (seatCount - 1)))};
    payload >>= seatBits;
    // The last card was pushed in last and lies lowest, so the array is filled from its end.
    for (int index = cardsPerPass - 1; index >= 0; --index, payload >>= cardIdBits)
        pass.cards[index] = CardInBits(payload);
    return pass;
}

bool CanPass(const Cards& hand, const Dees& dees) {
    return std::ranges::all_of(dees,
                               [&](Card card) { return Holds(hand, card) && std::ranges::count(dees, card) == 1; });
}

}  // namespace tavlo::hearts
