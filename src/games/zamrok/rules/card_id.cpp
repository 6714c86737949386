/*
 * Turns ids read from outside into CardId values, and cards into points, names and log text; the
 * short form is mapped to the held form first, so both share one check.
 */
#include "games/zamrok/rules/card_id.h"

namespace tavlo::zamrok {

CardId CardId::DecodeHeld(int id) { return id == freeJokerId ? FreeJoker() : CardId(Card::Decode(id).Id()); }

// Below 100 the id is a plain card. Above that the 100 comes off before the check: 107 is checked
// as card 7 and becomes the joker 107 again, while a free joker's 200 would be checked as 100,
// which is no card.
CardId CardId::DecodeMelded(int id) {
    if (id < placedJokerBase) return CardId(Card::Decode(id).Id());
    return CardId(Card::Decode(id - placedJokerBase).Id()).AsJoker();
}

CardId CardId::DecodeShort(int code) { return DecodeHeld(code == shortJokerCode ? freeJokerId : code); }

bool RemoveOne(Cards& cards, CardId card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) return false;
    // Erases one copy only, so a second equal card stays in the hand.
    cards.erase(found);
    return true;
}

int GetCardValue(CardId card) {
    constexpr int freeJokerValue = 50;
    return card.IsFreeJoker() ? freeJokerValue : card.MeldPoints();
}

QString GetCardName(CardId card) {
    constexpr QStringView outlineSymbols = u"♧♢♤♡";
    if (card.IsFreeJoker()) return QStringLiteral("♛J");
    if (card.IsPlain()) return tavlo::GetCardName(card.ToCard());
    const int suit = card.SuitIndex();
    const QChar symbol = suit < outlineSymbols.size() ? outlineSymbols[suit] : QChar(u'_');
    return symbol + GetRankLetter(card.ToCard().GetRank());
}

QString ShowContents(const Cards& cards) {
    QString text;
    for (const CardId card : cards)
        text += (card.IsFreeJoker() ? QString::number(card.Id()) : GetCardName(card)) + "  ";
    return text;
}

QString ShowContentsExtended(const std::vector<Cards>& groups) {
    QString text;
    for (const Cards& group : groups) text += ShowContents(group) + "  ";
    return text;
}

}  // namespace tavlo::zamrok
