#pragma once

#include "core/action.h"
#include "core/seat.h"
#include "games/zamrok/rules/melds.h"

// The actions as the room node stores them. Every client must write and read them bit for bit.
namespace tavlo::zamrok {

enum class ActionKind { deal, meld, removeMeld, discard, drawDeck, drawDiscard, addToMeld, removeFromMeld, redealVote };
inline constexpr int actionBits = 4;

// `p` is the seat that owns a meld, and `m` the meld's place in that seat's list.
Action Deal(const Cards& cards);
Action DrawFromDeck();
Action DrawFromDiscards(bool isFifty);
Action AddMeld(const Meld& melded);
Action RemoveMeld(int m);
Action AddToMeld(Seat p, int m, CardId card, bool closest);
Action RemoveFromMeld(int m, Seat p);
Action Discard(CardId card);
// A refused discard, which only costs its penalty.
Action InvalidDiscard(CardId card);
// `hak` votes to play the deal; its opposite asks for a new one.
Action RedealVote(bool hak);

// An action unpacked. Only the fields of its kind are set, and the kind may be one that has no name.
struct Move {
    ActionKind kind = ActionKind::deal;
    CardId card;  // discarded or added
    Cards cards;  // dealt or melded
    Seat owner;
    int meldIndex = 0;
    bool invalid = false;
    bool fifty = false;
    bool closest = false;
    bool hak = false;
};

// Throws for a card that does not exist, and for a text where an integer belongs or the reverse. A deal's cards may
// end with one that is only the padding of its text.
Move Decode(const Action& action);

}  // namespace tavlo::zamrok
