/*
 * Lets trick-game tests write cards, hands and deals as short text, and turns matches back into
 * text for comparison. HandsOf splits a table into seats and reads each through CardsOf; OrderOf
 * completes such hands with Filled and lays them out as one deal.
 */
#include "games/harness/trick_fixtures.h"

namespace tavlo {

// The printers stand in the namespace of their types because GoogleTest finds them by
// argument-dependent lookup.
void PrintTo(Card card, std::ostream* out) { *out << (card.IsValid() ? GetCardName(card).toStdString() : "no card"); }

void PrintTo(Seat seat, std::ostream* out) { *out << "seat " << seat.Index(); }

}  // namespace tavlo

namespace tavlo::harness {

Cards CardsOf(const QString& text) {
    Cards cards;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // The first letter is joined with each rank after it, so "SAQ2" gives SA, SQ and S2 in
        // that order. Empty text gives no cards.
        for (const QChar rank : word.mid(1)) cards.push_back(CardIdFromName(word.left(1).append(rank)));
    }
    return cards;
}

Card CardOf(const QString& text) { return text.isEmpty() ? Card::None() : CardIdFromName(text); }

Hands HandsOf(const QString& text) {
    Hands hands{};
    // A seat without a section gets an empty hand, so trailing seats can be left out.
    for (const Seat seat : allSeats) hands[seat] = CardsOf(text.section('|', seat.Index(), seat.Index()));
    return hands;
}

DealOrder OrderOf(const QString& text) {
    DealOrder order;
    auto next = order.begin();
    // Takes exactly thirteen cards from each hand, so the text may not give a seat more than that
    // or name a card twice; another hand would then come up short.
    for (const Cards& hand : Filled(HandsOf(text))) next = std::copy_n(hand.begin(), cardsPerHand, next);
    return order;
}

Hands Filled(Hands hands) {
    for (int id = 0; id < cardsPerDeck; ++id) {
        const bool held = std::ranges::any_of(hands, [id](const Cards& hand) { return Holds(hand, Card(id)); });
        // The smallest hand takes the next free card, and on a tie the lowest seat does. From
        // sizes 13, 1, 1, 1 the cards go to seats 1, 2, 3 and round again, so a text yields the
        // same deal each time.
        if (!held) std::ranges::min_element(hands, {}, &Cards::size)->push_back(Card(id));
    }
    return hands;
}

void PlayCards(Match& match, const QString& cards) {
    // The text names no seats: each card is played by whoever is on turn, and legality is not
    // asked.
    for (const Card card : CardsOf(cards)) match.UpdateWithAction(Play(card));
}

QString DescribeTricks(const TrickMatch& match) {
    QString text = QStringLiteral("declarer %1, led %2, trump %3")
                       .arg(match.declarer.Index())
                       .arg(match.led.Index())
                       .arg(match.trump ? GetSymbol(*match.trump) : "none");
    const auto add = [&text](const Cards& cards) {
        // The separator is written for empty piles too, so a card that moves from one pile to
        // another changes the text.
        text += " | ";
        for (const Card card : cards) text += GetCardName(card);
    };
    std::ranges::for_each(match.cards, add);
    add(match.middles);
    add(match.prevMiddles);
    return text;
}

}  // namespace tavlo::harness
