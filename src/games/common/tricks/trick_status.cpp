/*
 * Turns a match into what is shown beside the cards: the last trick as rows by screen position,
 * and the number of the hand with its urgency.
 */
#include "games/common/tricks/trick_status.h"

#include "core/tricks/trick_match.h"
#include "rooms/seat_map.h"

namespace tavlo {

void TrickStatus::ShowPrevious(const TrickMatch& match) {
    if (match.prevMiddles.empty()) return;

    std::vector<PlayedCard> trick;
    Seat seat = match.prevLed;
    for (const Card card : match.prevMiddles) {
        trick.push_back(
            {seats.FixTurn(seat), static_cast<int>(card.GetSuit()), GetRankLabel(card.GetRank()), card.IsRed()});
        seat = seat.Next();
    }
    previous.SetRows(std::move(trick));
}

void TrickStatus::ShowHand(const TrickMatch& match, const Text& beyondLimit) {
    const int number = match.H() + 1;
    // H() counts from 0. With a limit of 7, H() = 5 is hand 6 and leaves 1, which is Close; H() =
    // 6 leaves 0, which is Last; H() = 7 leaves -1, which shows the text for a hand beyond the
    // limit.
    const int left = match.handLimit - number;
    if (match.handLimit < 1)
        hand = {};
    else
        hand = left < 0 ? beyondLimit : Text{"Hand: %1/%2", "الشوتة: %1/%2"}.Arg(number, match.handLimit);
    urgency = left == 0 ? Last : left <= 1 ? Close : Calm;
    emit handChanged();
}

}  // namespace tavlo
