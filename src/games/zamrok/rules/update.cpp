/*
 * Turns an event and what it moved into text: EventName gives the name, ToString the ids and
 * places that go with it. The layout differs from event to event, so the event must be known
 * before the text can be split.
 */
#include "games/zamrok/rules/update.h"

#include <QStringList>

namespace tavlo::zamrok {
namespace {

// Ids 3, 4 and 5 become 3|4|5; no cards give an empty string.
QString JoinedIds(const Cards& cards) {
    QStringList ids;
    for (const CardId card : cards) ids << QString::number(card.Id());
    return ids.join('|');
}

}  // namespace

QString EventName(Event event) {
    switch (event) {
        case Event::none: break;
        case Event::deal: return QStringLiteral("deal");
        case Event::redealVote: return QStringLiteral("redealVote");
        case Event::drawDeck: return QStringLiteral("drawDeck");
        case Event::drawDiscard: return QStringLiteral("drawDiscard");
        case Event::meld: return QStringLiteral("meld");
        case Event::removeMeld: return QStringLiteral("removeMeld");
        case Event::addToMeld: return QStringLiteral("addToMeld");
        case Event::addToMeldJoker: return QStringLiteral("addToMeldJoker");
        case Event::removeFromMeld: return QStringLiteral("removeFromMeld");
        case Event::discard: return QStringLiteral("discard");
        case Event::returnDiscard: return QStringLiteral("returnDiscard");
        case Event::invalidDiscard: return QStringLiteral("invalidDiscard");
    }
    return {};
}

QString Update::ToString() const {
    switch (event) {
        case Event::none:
        case Event::deal: return {};
        case Event::redealVote: return QString::number(hak);
        case Event::meld: return JoinedIds(cards);
        // The $ sets the index apart from the ids, which are themselves joined with |: meld 1 with
        // ids 3, 4 and 5 becomes 1$3|4|5.
        case Event::removeMeld: return QString("%1$%2").arg(meldIndex).arg(JoinedIds(cards));
        // Here the ids come first and the meld's place follows, the reverse of removeMeld.
        case Event::removeFromMeld: return QString("%1$%2$%3").arg(JoinedIds(cards)).arg(meldIndex).arg(owner.Index());
        case Event::addToMeld:
        case Event::addToMeldJoker:
            return QString("%1|%2|%3|%4|%5")
                .arg(entered.Id())
                .arg(meldIndex)
                .arg(owner.Index())
                .arg(card.Id())
                .arg(closest);
        // Draws and all three kinds of discard need the card's id alone.
        default: return QString::number(card.Id());
    }
}

}  // namespace tavlo::zamrok
