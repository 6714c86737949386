#pragma once

#include <QString>

#include "core/seat.h"
#include "games/zamrok/rules/card_id.h"

namespace tavlo::zamrok {

// What an action turned out to be, once applied.
enum class Event {
    none,
    deal,
    redealVote,
    drawDeck,
    drawDiscard,
    meld,
    removeMeld,
    addToMeld,
    addToMeldJoker,  // the card took a joker's place, and the joker went to the hand
    removeFromMeld,
    discard,
    returnDiscard,  // the card taken from the pile was put back, and the turn stays
    invalidDiscard,
};

QString EventName(Event event);

// What the last action moved, for the table to animate. Only the fields of its event are set.
struct Update {
    Event event = Event::none;
    CardId card;     // drawn, discarded or added, as it is in a hand
    CardId entered;  // the added card as it lies in the meld
    Cards cards;     // laid or taken back, as they lie in the meld
    Seat owner;      // of the meld
    int meldIndex = 0;
    bool closest = false;
    bool hak = false;

    QString ToString() const;
};

}  // namespace tavlo::zamrok
