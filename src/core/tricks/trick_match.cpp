/*
 * Carries a match forward one action at a time. UpdateWithAction decodes the kind, deals the cards
 * itself, and passes bids and plays to the game's own ApplyBid and ApplyPlay. OpenPlay and LayCard
 * are the shared steps that move the turn during play. The seats, `trump` and the two tricks they
 * leave behind are what PrevTurn later reads to tell who acted last.
 */
#include "core/tricks/trick_match.h"

#include "core/room_settings.h"
#include "core/tricks/trick_settings.h"
#include "platform/base/log.h"
#include "platform/base/value.h"

namespace tavlo {

namespace {

// Follows the order of the rows in TrickSettings::Table, whose unpacked values it indexes.
enum SettingIndex { ScoreLimit, HandLimit, Time };

constexpr int millisecondsPerSecond = 1000;

}  // namespace

TrickMatch::TrickMatch(const Value& node, const TrickSettings& settings) : Match(node) {
    const std::vector<int> stored = UnpackSettings(settings.Table(), node["g"]);
    maxScore = RoomSettings::Unpack(node["h"]).quickHand ? quickHandScore : settings.ScoreLimit(stored[ScoreLimit]);
    // Both 0 and the slider's top end up as 0, the one value that HandLimitReached takes for no
    // limit.
    handLimit = stored[HandLimit] == unlimitedHands ? 0 : stored[HandLimit];
    byoyomi = stored[Time] * millisecondsPerSecond;
}

void TrickMatch::UpdateWithAction(const Action& act) {
    // Rises for an action of kind None too, which returns before `action` is set or a turn begins.
    ++a;
    const TrickAction kind = TrickKindOf(act);
    switch (kind) {
        case TrickAction::Deal: Deal(DecodeDeal(act)); break;
        case TrickAction::Bid: ApplyBid(TrickPayloadOf(act)); break;
        case TrickAction::Play: ApplyPlay(CardInBits(TrickPayloadOf(act))); break;
        case TrickAction::None: return;
    }
    action = kind;
    BeginTurn();
}

Seat TrickMatch::PrevTurn() const {
    // The last bid may already have put the leader on turn, so the last bidder is found as the
    // seat before the first one.
    if (action == TrickAction::Bid && BiddingOver()) return firstTurn.Previous();
    // A set `trump` tells that a card of this hand has been played; without it, an empty trick
    // only means that play has yet to start. After a full trick the turn is the winner's, so the
    // last player is the seat before the old leader.
    const bool trickJustEnded = trump && middles.empty();
    return (trickJustEnded ? prevLed : turn).Previous();
}

QString TrickMatch::ActionName() const {
    switch (action) {
        case TrickAction::Deal: return QStringLiteral("deal");
        case TrickAction::Bid: return QStringLiteral("bid");
        case TrickAction::Play: return QStringLiteral("play");
        case TrickAction::None: break;
    }
    return {};
}

QString TrickMatch::UpdateText() const {
    if (action == TrickAction::Bid) return BidText();
    return action == TrickAction::Play ? QString::number(update.Id()) : QString();
}

void TrickMatch::Deal(const DealOrder& order) {
    for (const Seat seat : allSeats) {
        const DealtHand hand = HandOf(order, seat);
        cards[seat].assign(hand.begin(), hand.end());
    }
    middles.clear();
    prevMiddles.clear();
    // LayCard takes the suit of the next hand's first card only while this is empty.
    trump.reset();
    turn = firstTurn;
    // Comes last, so the game's own reset finds the new cards and the turn in place.
    OnDeal();
}

void TrickMatch::OpenPlay(Seat leader) {
    declarer = led = turn = leader;
    TAVLO_DEBUG() << "declarer playing first is: " << declarer.Index();
}

bool TrickMatch::LayCard(Card card, std::optional<Suit> winningSuit) {
    // Does nothing when the card is not in the hand, so ApplyPlay has to check that beforehand.
    std::erase(cards[turn], card);
    middles.reserve(seatCount);
    middles.push_back(card);
    update = card;
    if (!trump) trump = card.GetSuit();
    if (std::ssize(middles) < seatCount) {
        turn = turn.Next();
        return false;
    }

    prevLed = led;
    // The winning position counts from the leader: with seat 3 leading and position 2 winning,
    // seat 1 takes the trick. The old leader must be saved before this.
    led = turn = led.Next(WinningPosition(middles, winningSuit));
    prevMiddles.swap(middles);
    middles.clear();
    return true;
}

bool TrickMatch::AllCardsPlayed() const { return std::ranges::all_of(cards, &Cards::empty); }

// With a limit of 3, H() must have reached 2 and the round must be over.
bool TrickMatch::HandLimitReached() const { return handLimit > 0 && H() + 1 >= handLimit && RoundOver(); }

bool TrickMatch::ScoreLimitReached(std::span<const int> totals) const {
    return std::ranges::any_of(totals, [this](int total) { return std::abs(total) >= maxScore; });
}

void TrickMatch::AddRound(std::span<const int> handScores) {
    for (int side = 0; side < std::ssize(handScores); ++side) {
        rounds[side].push_back(handScores[side]);
        scores[side] += handScores[side];
    }
}

}  // namespace tavlo
