/*
 * Checks, names and parses cards, using the number of a suit or rank as the index into a string of
 * letters.
 */
#include "core/card.h"

#include "platform/base/value.h"

#include <algorithm>

namespace tavlo {

namespace {

// Both suit strings must keep the order of Suit, and the rank letters that of Rank.
constexpr QStringView suitSymbols = u"♣♦♠♥";
constexpr QStringView suitLetters = u"CDSH";
constexpr QStringView rankLetters = u"A23456789TJQK";

QString LetterAt(QStringView letters, int index) {
    // Card::None() has rank -1, while its suit divides to 0, so its name comes out as "♣_".
    return index >= 0 && index < letters.size() ? letters[index] : QChar(u'_');
}

}  // namespace

Card Card::Decode(qint64 id) {
    if (id < 0 || id >= cardsPerDeck) throw DecodeError(QStringLiteral("there is no card %1").arg(id));
    return Card(static_cast<int>(id));
}

QString GetSymbol(Suit suit) { return LetterAt(suitSymbols, static_cast<int>(suit)); }

QString GetRankLetter(Rank rank) { return LetterAt(rankLetters, static_cast<int>(rank)); }

QString GetRankLabel(Rank rank) { return rank == Rank::Ten ? QStringLiteral("10") : GetRankLetter(rank); }

QString GetCardName(Card card) { return GetSymbol(card.GetSuit()) + GetRankLetter(card.GetRank()); }

Card CardIdFromName(QStringView name) {
    const qsizetype rank = name.size() == 2 ? rankLetters.indexOf(name[1]) : -1;
    if (rank < 0) throw DecodeError(QStringLiteral("there is no card %1").arg(name));
    // An unknown letter's -1 is raised to 0. "SQ" finds suit 2 and rank 11, which makes id 2 x 13
    // + 11 = 37.
    const qsizetype suit = std::max<qsizetype>(suitLetters.indexOf(name[0]), 0);
    return Card(static_cast<Suit>(suit), static_cast<Rank>(rank));
}

}  // namespace tavlo
