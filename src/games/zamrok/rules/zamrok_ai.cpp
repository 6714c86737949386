#include "games/zamrok/rules/zamrok_ai.h"

#include <iterator>

#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/meld_search.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace tavlo::zamrok {
namespace {

constexpr int percentPlayingAnyDeal = 25;
// How far below the minimum meld a deal may be for the fair level to play it.
constexpr int fairShortfall = 30;
// Outweighs any card's own value, which then only breaks ties.
constexpr int keptMeldsWeight = 200;

double ActingProbability(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::idle: return 0.6;
        case Difficulty::easy: return 0.75;
        case Difficulty::fair: return 0.9;
        case Difficulty::medium:
        case Difficulty::hard: return 1;
    }
    return 0;
}

// What the cards could lay if that many more jokers came.
int Prospect(Cards cards, std::size_t extraJokers) {
    cards.insert(cards.end(), extraJokers, CardId::FreeJoker());
    return MeldValue(FindBestGroup(cards));
}

bool HasOpened(const ZamrokMatch& match) { return !match.melds[match.turn].empty(); }

// A meld's place in its seat's list travels in two bits.
std::size_t MeldsLeft(const ZamrokMatch& match) {
    return maxMeldsPerSeat - std::min(match.curMelds[match.turn].size(), maxMeldsPerSeat);
}

bool GoesOut(const Melds& groups) { return CardCount(groups) == handSize; }

bool CanOpenWith(const ZamrokMatch& match, const Melds& groups) {
    if (match.fifties) return match.drewDiscard && GoesOut(groups);
    int value = 0;
    for (const Meld& group : groups) value += MeldValue(GetCandidates(group).front());
    return value >= match.minMeld || GoesOut(groups);
}

}  // namespace

bool ZamrokAI::ShouldVoteRedeal(const ZamrokMatch& match) {
    if (random.Range(0, 100) < percentPlayingAnyDeal) return true;
    switch (difficulty) {
        case Difficulty::idle: return Prospect(match.Hand(), 0) > 0;
        case Difficulty::easy: return Prospect(match.Hand(), 2) >= match.minMeld;
        case Difficulty::fair: return Prospect(match.Hand(), 0) > match.minMeld - fairShortfall;
        case Difficulty::medium:
        case Difficulty::hard: return Prospect(match.Hand(), 1) >= match.minMeld;
    }
    return false;
}

bool ZamrokAI::ShouldDrawDropped(const ZamrokMatch& match) const {
    const CardId dropped = match.discard.value();
    Cards hand = match.Hand();
    hand.push_back(dropped);
    // Its twin would be left over and have to be put back, and the robot would go out on a card from the deck.
    if (match.fifties) return !Holds(match.Hand(), dropped) && GoesOut(FindBestGroup(hand, dropped));

    const bool mayTake = HasOpened(match) ? difficulty >= Difficulty::easy : Plans();
    if (!mayTake) return false;
    const Melds best = FindBestGroup(hand, dropped, MeldsLeft(match));
    const int value = MeldValue(best);
    return value > Prospect(match.Hand(), 0) && (HasOpened(match) || value >= match.minMeld || GoesOut(best));
}

Melds ZamrokAI::Meld(const ZamrokMatch& match) {
    if (!ShouldDoIt()) return {};
    // New melds must use the card taken from the pile, so there are none once it has been put back.
    if (match.drewDiscard && !match.TakenDiscard()) return {};
    Melds best = FindBestGroup(match.Hand(), match.TakenDiscard(), MeldsLeft(match));
    if (!HasOpened(match) && !CanOpenWith(match, best)) return {};
    TAVLO_DEBUG() << "I think my meld is: " << MeldValue(best);
    return best;
}

CardId ZamrokAI::GetDiscard(const ZamrokMatch& match) const {
    const Cards& hand = match.Hand();
    Cards allowed;
    std::ranges::copy_if(hand, std::back_inserter(allowed),
                         [&match](CardId card) { return CanDiscard(match, card, true).allowed; });
    // A turn has to end, even from a position that the rules allow no way out of.
    if (allowed.empty()) allowed = hand;
    if (allowed.size() <= 1) return allowed.at(0);

    std::vector<int> keys;
    for (const CardId card : allowed) keys.push_back(DiscardKey(hand, card));
    return allowed[std::ranges::max_element(keys) - keys.begin()];
}

bool ZamrokAI::ShouldDoIt() { return random.Fraction() <= ActingProbability(difficulty); }

// The higher, the sooner the card goes: for a planner the one that its melds miss least, else the cheapest.
int ZamrokAI::DiscardKey(const Cards& hand, CardId card) const {
    if (!Plans()) return -GetCardValue(card);
    Cards rest = hand;
    std::erase(rest, card);
    return GetCardValue(card) + keptMeldsWeight * Prospect(std::move(rest), difficulty == Difficulty::hard ? 1 : 0);
}

}  // namespace tavlo::zamrok
