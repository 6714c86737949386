/*
 * Packs Zamrok's moves into actions and unpacks them again. The lowest four bits hold the kind,
 * and the fields above them are laid out separately for each kind; a deal alone is a compressed
 * text instead of an integer. The builder functions and DecodeFields share the BitField constants,
 * so writing and reading agree. Decode must find the kind first, since the same bits mean
 * different things in different kinds.
 */
#include "games/zamrok/rules/actions.h"

#include "core/codec.h"
#include "games/zamrok/rules/bit_field.h"

namespace tavlo::zamrok {
namespace {

// Each field is its lowest bit and its width. Bits 0 to 3 belong to the kind, so no field starts
// below 4.
constexpr BitField discardedCard{4, CardId::shortBits};
constexpr BitField invalidFlag{10, 1};
constexpr BitField fiftyFlag{4, 1};
constexpr BitField vote{4, 1};
constexpr BitField addedCard{4, 8};
constexpr BitField addedOwner{12, 2};
constexpr BitField addedMeld{14, 2};
constexpr BitField closestFlag{16, 1};
// Here the meld lies below the owner, the reverse of addToMeld, so the two kinds cannot share
// fields.
constexpr BitField removedMeld{4, 2};
constexpr BitField removedOwner{6, 2};

// A meld is a byte for each card, holding its id + 1, up to the first zero.
constexpr int meldByteCount = 7;
// Byte 0 starts at bit 4 and byte 6 at bit 52, so seven cards end at bit 59. An eighth would run
// past the 64 bits.
constexpr BitField MeldByte(int index) { return {actionBits + 8 * index, 8}; }

Action Pack(ActionKind kind, qint64 fields = 0) { return Action(static_cast<qint64>(kind) | fields); }

Cards DecodeDeal(const QString& text) {
    const std::vector<int> codes = DecompressString(text, actionBits, CardId::shortBits);
    Cards cards(codes.size());
    std::ranges::transform(codes, cards.begin(), CardId::DecodeShort);
    return cards;
}

Meld DecodeMeld(qint64 code) {
    Meld meld;
    meld.reserve(meldByteCount);
    // The id + 1 keeps card 0 apart from the zero that ends the meld; the one is taken off again
    // below.
    for (int i = 0; i < meldByteCount && MeldByte(i).Read(code) != 0; ++i)
        meld.push_back(CardId::DecodeMelded(MeldByte(i).Read(code) - 1));
    return meld;
}

Move DecodeFields(ActionKind kind, qint64 code) {
    switch (kind) {
        case ActionKind::meld: return {.kind = kind, .cards = DecodeMeld(code)};
        case ActionKind::removeMeld: return {.kind = kind, .meldIndex = removedMeld.Read(code)};
        case ActionKind::discard:
            return {.kind = kind,
                    .card = CardId::DecodeShort(discardedCard.Read(code)),
                    .invalid = invalidFlag.Read(code) != 0};
        case ActionKind::drawDiscard: return {.kind = kind, .fifty = fiftyFlag.Read(code) != 0};
        case ActionKind::addToMeld:
            return {.kind = kind,
                    .card = CardId::DecodeHeld(addedCard.Read(code)),
                    .owner = Seat(addedOwner.Read(code)),
                    .meldIndex = addedMeld.Read(code),
                    .closest = closestFlag.Read(code) != 0};
        case ActionKind::removeFromMeld:
            return {.kind = kind, .owner = Seat(removedOwner.Read(code)), .meldIndex = removedMeld.Read(code)};
        case ActionKind::redealVote: return {.kind = kind, .hak = vote.Read(code) != 0};
        // Drawing from the deck has no fields, so its kind says it all.
        default: return {.kind = kind};
    }
}

}  // namespace

Action Deal(const Cards& cards) {
    std::vector<int> codes(cards.size());
    std::ranges::transform(cards, codes.begin(), &CardId::ShortCode);
    return Action(CompressList(codes, CardId::shortBits, static_cast<int>(ActionKind::deal), actionBits));
}

Action DrawFromDeck() { return Pack(ActionKind::drawDeck); }

Action DrawFromDiscards(bool isFifty) { return Pack(ActionKind::drawDiscard, fiftyFlag(isFifty)); }

Action AddMeld(const Meld& melded) {
    qint64 bytes = 0;
    // A card with id 0 as the first of the meld is written as 1 at bit 4, which adds 16 to the
    // code.
    for (int i = 0; i < std::ssize(melded) && i < meldByteCount; ++i) bytes |= MeldByte(i)(melded[i].Id() + 1);
    return Pack(ActionKind::meld, bytes);
}

Action RemoveMeld(int m) { return Pack(ActionKind::removeMeld, removedMeld(m)); }

// Card id 20 for seat 2, meld 1 and closest gives 6 + 320 + 8192 + 16384 + 65536 = 90438, where 6
// is the kind.
Action AddToMeld(Seat p, int m, CardId card, bool closest) {
    return Pack(ActionKind::addToMeld,
                addedCard(card.Id()) | addedOwner(p.Index()) | addedMeld(m) | closestFlag(closest));
}

Action RemoveFromMeld(int m, Seat p) {
    return Pack(ActionKind::removeFromMeld, removedMeld(m) | removedOwner(p.Index()));
}

Action Discard(CardId card) { return Pack(ActionKind::discard, discardedCard(card.ShortCode())); }

// Keeps the kind and card of a plain discard and sets only bit 10, so both decode as the same kind
// and differ in Move::invalid.
Action InvalidDiscard(CardId card) { return Action(Discard(card).Code() | invalidFlag(true)); }

Action RedealVote(bool hak) { return Pack(ActionKind::redealVote, vote(hak)); }

Move Decode(const Action& action) {
    const auto kind = static_cast<ActionKind>(action.Kind(actionBits));
    if (kind == ActionKind::deal) return {.kind = kind, .cards = DecodeDeal(action.Text())};
    // Four bits allow kinds up to 15, but the last named one is 8. Higher kinds come back with
    // default fields, and their code is not read.
    return kind > ActionKind::redealVote ? Move{.kind = kind} : DecodeFields(kind, action.Code());
}

}  // namespace tavlo::zamrok
