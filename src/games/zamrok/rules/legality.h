#pragma once

#include <optional>

#include "core/action.h"
#include "core/seat.h"
#include "core/texts/text.h"
#include "games/zamrok/rules/melds.h"

// What the seat on turn may do. CanPlay asks everything; the others leave the vote and the draw to their caller
// unless they say otherwise.
namespace tavlo::zamrok {

class ZamrokMatch;

// Why a discard is refused, and how the player is told.
struct Refusal {
    QStringView logText;
    QStringView english;
    QStringView arabic;
    QStringView penaltyReason;  // empty when it costs nothing

    Text Banner() const { return {english.toString(), arabic.toString()}; }
};

struct DiscardVerdict {
    bool allowed = false;
    const Refusal* refusal = nullptr;  // null when allowed, and for a card that is not in the hand

    explicit operator bool() const { return allowed; }
};

// Refuses a seat that has not drawn, unless `skipDraw`.
DiscardVerdict CanDiscard(const ZamrokMatch& match, CardId card, bool skipDraw = false);

// Logs a human's refused discard, and gives the invalid discard to write when it costs a penalty.
std::optional<Action> Penalize(const ZamrokMatch& match, CardId card, const Refusal& refusal);

// The card fits a meld on the table.
bool IsCover(const ZamrokMatch& match, CardId card);

// The seat has not drawn, nor put the pile's card back. In fifties the card can only be taken as a fifty.
bool CanDrawDiscard(const ZamrokMatch& match, bool isFifty);
// `meld` may hold its jokers free or placed.
bool CanMeld(const ZamrokMatch& match, const Meld& meld);
bool CanAddToMeld(const ZamrokMatch& match, Seat p, int m, CardId card);
// The seat's own meld `m` was laid this turn.
bool CanRemoveMeld(const ZamrokMatch& match, int m);
// The meld stood before this turn and has grown, and the hand can give back the jokers that were freed from it.
bool CanRemoveFromMeld(const ZamrokMatch& match, int m, Seat p);

// Whether a player at the table could make this action now. Throws for one that does not decode.
bool CanPlay(const ZamrokMatch& match, const Action& action);

}  // namespace tavlo::zamrok
