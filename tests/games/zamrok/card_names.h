#pragma once

#include <QStringList>

#include <ostream>

#include "games/zamrok/rules/melds.h"

namespace tavlo::zamrok {

inline CardId Named(const QString& name) {
    if (name == "*") return CardId::FreeJoker();
    return name.startsWith('*') ? Named(name.mid(1)).AsJoker() : CardId(CardIdFromName(name).Id());
}

// "CA HT * *S5": the ace of clubs, the ten of hearts, a free joker, and a joker standing for the five of spades.
inline Cards CardsOf(const QString& names) {
    Cards cards;
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) cards.push_back(Named(name));
    return cards;
}

// "C2 C3 C4, D9 S9 H9".
inline Melds MeldsOf(const QString& names) {
    Melds melds;
    for (const QString& meld : names.split(',', Qt::SkipEmptyParts)) melds.push_back(CardsOf(meld));
    return melds;
}

inline void PrintTo(CardId card, std::ostream* out) { *out << GetCardName(card).toStdString(); }

}  // namespace tavlo::zamrok
