/*
 * Applies one decoded action to the match, moving cards between the deck, the hands, the melds and
 * the pile. During a turn the changes go to curMelds while melds keeps the state from its start,
 * and comparing the two tells what to take back. The discard that ends the turn copies curMelds
 * over melds, which makes the changes final. Hands keep cards in their held form, so a card that
 * returns from a meld is converted on the way.
 */
#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/value.h"

namespace tavlo::zamrok {
namespace {

constexpr float secondsForMeld = 5;
constexpr float secondsForAddition = 3;
constexpr float maxAddedSeconds = 20;

Meld& MeldAt(Melds& melds, int index) {
    if (index >= std::ssize(melds)) throw DecodeError("No such meld");
    return melds[index];
}

}  // namespace

void ZamrokMatch::UpdateWithAction(const Action& act) {
    ++a;
    Move move = Decode(act);
    switch (move.kind) {
        case ActionKind::deal: return ApplyDeal(std::move(move.cards));
        case ActionKind::meld: return ApplyMeld(move.cards);
        case ActionKind::removeMeld: return ApplyRemoveMeld(move.meldIndex);
        case ActionKind::discard: return ApplyDiscard(move.card, move.invalid);
        case ActionKind::drawDeck: return ApplyDrawDeck();
        case ActionKind::drawDiscard: return ApplyDrawDiscard(move.fifty);
        case ActionKind::addToMeld: return ApplyAddToMeld(move);
        case ActionKind::removeFromMeld: return ApplyRemoveFromMeld(move);
        case ActionKind::redealVote: return ApplyVote(move.hak);
    }
}

void ZamrokMatch::ApplyDeal(Cards dealt) {
    // The deal must cover a hand for each seat in play and at least one card more, the extra one
    // for the first seat. The checks come before any change to the cards on the table.
    if (std::ssize(dealt) < DealSize() || DealSize() <= SeatsInPlay() * static_cast<int>(handSize))
        throw DecodeError("The deal has too few cards");
    if (!InPlay(firstTurn)) throw DecodeError("The first seat is not in play");
    dealt.resize(DealSize());

    auto next = dealt.begin();
    for (const Seat seat : allSeats) {
        const auto first = next;
        // A seat out of play gets an empty range, which also clears what it held before.
        if (InPlay(seat)) next += handSize;
        cards[seat].assign(first, next);
    }
    cards[firstTurn].push_back(*next++);
    deck.assign(next, dealt.end());

    melds = curMelds = {};
    discard = prevDiscard = std::nullopt;
    minMeld = minMeldInit;
    // The extra card stands for the first seat's draw.
    drew = true;
    drewDiscard = fifty = false;
    penalties = {};
    bids.clear();
    addedTime = 0;
    turn = Voter(0);
    action = Event::deal;
    BeginTurn();
}

void ZamrokMatch::ApplyVote(bool hak) {
    bids.push_back(hak);
    turn = hak ? firstTurn : NextInPlay(turn);
    Record({.event = Event::redealVote, .hak = hak});
    BeginTurn();
}

void ZamrokMatch::ApplyDrawDeck() {
    if (deck.empty()) throw DecodeError("The deck is empty");
    cards[turn].push_back(deck.front());
    deck.erase(deck.begin());
    drew = true;
    // Scoring takes the fifty as a property of the last draw, so a draw from the deck clears it.
    fifty = false;
    Record({.event = Event::drawDeck, .card = Hand().back()});
}

void ZamrokMatch::ApplyDrawDiscard(bool isFifty) {
    if (!discard) throw DecodeError("There is no discard to take");
    cards[turn].push_back(*discard);
    // prevDiscard still holds the card, and with discard empty TakenDiscard reports it as taken.
    discard.reset();
    drew = drewDiscard = true;
    fifty = isFifty;
    Record({.event = Event::drawDiscard, .card = Hand().back()});
}

void ZamrokMatch::ApplyMeld(const Meld& meld) {
    if (meld.empty()) throw DecodeError("Adding a meld without cards");
    // Later actions could not tell a fifth meld from the first.
    if (curMelds[turn].size() >= maxMeldsPerSeat) throw DecodeError("A seat holds four melds at most");
    for (const CardId card : meld)
        if (!RemoveOne(cards[turn], card.AsHeld()))
            throw DecodeError(QString("Adding meld with missing card %1").arg(card.AsHeld().Id()));
    const int index = static_cast<int>(curMelds[turn].size());
    curMelds[turn].push_back(meld);
    AddTime(secondsForMeld);
    Record({.event = Event::meld, .cards = meld, .owner = turn, .meldIndex = index});
}

void ZamrokMatch::ApplyRemoveMeld(int index) {
    Melds& own = curMelds[turn];
    Meld removed = std::move(MeldAt(own, index));
    // Later melds move down one place: once meld 0 of three is gone, melds 1 and 2 become 0 and 1.
    own.erase(own.begin() + index);
    ReturnToHand(removed);
    // A meld from an earlier turn, or another one laid in this turn, keeps the seat open and its
    // additions in place.
    if (own.empty() && melds[turn].empty()) UndoAdditionsToOthers();
    Record({.event = Event::removeMeld, .cards = std::move(removed), .owner = turn, .meldIndex = index});
}

// Only an opening gave the seat the right to make them.
void ZamrokMatch::UndoAdditionsToOthers() {
    // Jokers are collected after all cards have returned: one freed from a meld may have been
    // added to another, and is back in the hand only when that meld is undone too.
    std::size_t jokersOwed = 0;
    for (const Seat owner : allSeats) {
        for (int index = 0; index < std::ssize(curMelds[owner]); ++index) {
            const TakeBack changes = ChangesSince(MeldAt(melds[owner], index), curMelds[owner][index]);
            ReturnToHand(changes.added);
            jokersOwed += changes.jokersRestored;
        }
    }
    curMelds = melds;
    for (; jokersOwed > 0; --jokersOwed) RemoveOne(cards[turn], CardId::FreeJoker());
}

void ZamrokMatch::ApplyAddToMeld(const Move& move) {
    if (!RemoveOne(cards[turn], move.card)) throw DecodeError("Adding a non-existent card");
    Meld& meld = MeldAt(curMelds[move.owner], move.meldIndex);
    const bool freesJoker = FreesJoker(meld, move.card);
    // The old meld stays in place until the update is recorded, because Newcomer compares it with
    // the grown one.
    Meld grown = WithCardAdded(meld, move.card, move.closest);
    Record({.event = freesJoker ? Event::addToMeldJoker : Event::addToMeld,
            .card = move.card,
            .entered = Newcomer(grown, meld),
            .owner = move.owner,
            .meldIndex = move.meldIndex,
            .closest = move.closest});
    meld = std::move(grown);
    if (freesJoker) cards[turn].push_back(CardId::FreeJoker());
    AddTime(secondsForAddition);
}

void ZamrokMatch::ApplyRemoveFromMeld(const Move& move) {
    const Meld& committed = MeldAt(melds[move.owner], move.meldIndex);
    Meld& current = MeldAt(curMelds[move.owner], move.meldIndex);
    // Two cards added to this meld one by one in the same turn come back together, in a single
    // action.
    TakeBack changes = ChangesSince(committed, current);
    ReturnToHand(changes.added);
    for (std::size_t i = 0; i < changes.jokersRestored; ++i)
        if (!RemoveOne(cards[turn], CardId::FreeJoker())) throw DecodeError("The freed joker is no longer in the hand");
    current = committed;
    Record({.event = Event::removeFromMeld,
            .cards = std::move(changes.added),
            .owner = move.owner,
            .meldIndex = move.meldIndex});
}

void ZamrokMatch::ApplyDiscard(CardId card, bool invalid) {
    addedTime = 0;
    if (invalid) {
        penalties[turn] += PenaltyPoints();
        return Record({.event = Event::invalidDiscard, .card = card});
    }
    RemoveOne(cards[turn], card);
    // This is read before discard is set and before EndTurn moves the turn. Putting the card back
    // costs the penalty and leaves the same seat on turn with drew cleared, while drewDiscard
    // stays true.
    const bool putsBack = card == TakenDiscard();
    if (putsBack)
        penalties[turn] += PenaltyPoints();
    else
        EndTurn();
    discard = prevDiscard = card;
    drew = false;
    Record({.event = putsBack ? Event::returnDiscard : Event::discard, .card = card});
}

void ZamrokMatch::EndTurn() {
    // The only seat with melds sets what the others must open with.
    const auto seatsWithMelds = std::ranges::count_if(curMelds, [](const Melds& laid) { return !laid.empty(); });
    // This needs turn to be still the seat that played. A lone seat whose melds are worth 51, and
    // 63 a turn later, sets the minimum to 51 and then to 63.
    if (!meldFixed && seatsWithMelds == 1 && !curMelds[turn].empty()) minMeld = MeldValue(curMelds[turn]);
    melds = curMelds;
    drewDiscard = false;
    turn = NextInPlay(turn);
    BeginTurn();
}

void ZamrokMatch::ReturnToHand(const Cards& melded) {
    for (const CardId card : melded) cards[turn].push_back(card.AsHeld());
}

// Three melds give 15 seconds, and two additions would make it 21, held at 20. The next discard
// clears it.
void ZamrokMatch::AddTime(float seconds) { addedTime = std::min(addedTime + seconds, maxAddedSeconds); }

void ZamrokMatch::Record(Update done) {
    action = done.event;
    update = std::move(done);
}

}  // namespace tavlo::zamrok
