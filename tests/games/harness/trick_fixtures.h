#pragma once

#include <ostream>

#include "core/tricks/trick_match.h"
#include "support/printers.h"

namespace tavlo {

void PrintTo(Card card, std::ostream* out);
void PrintTo(Seat seat, std::ostream* out);

}  // namespace tavlo

namespace tavlo::harness {

// Each word is a suit's letter and the ranks held in it: "SAQ2 HT".
Cards CardsOf(const QString& text);
// The empty text is no card.
Card CardOf(const QString& text);
// Hands parted by "|", from seat 0 on.
Hands HandsOf(const QString& text);
// Any hands of thirteen cards, in the same form.
DealOrder OrderOf(const QString& text);
// Gives the cards that nobody holds to the hands that have fewer than thirteen.
Hands Filled(Hands hands);

void PlayCards(Match& match, const QString& cards);
// The fields of TrickMatch, for the random-play harness.
QString DescribeTricks(const TrickMatch& match);

}  // namespace tavlo::harness
