/*
 * Answers the shared engine's questions about Hearts: how a match is made and dealt, which actions
 * are legal, what the robot does, and who won how much. It holds no state of its own; each answer
 * is worked out from the match passed in. Legality rests on the pass and card checks, and the
 * robot's choice on its two helpers for passing and playing.
 */
#include "games/hearts/rules/hearts_rules.h"

#include <cmath>

#include "core/ranks.h"
#include "games/hearts/rules/deal.h"
#include "games/hearts/rules/hearts_match.h"
#include "games/hearts/rules/legality.h"
#include "games/hearts/rules/robot/card_play.h"
#include "games/hearts/rules/robot/pass_choice.h"
#include "platform/base/log.h"
#include "platform/base/utility.h"

namespace tavlo::hearts {

namespace {

// The match must be a HeartsMatch; another type throws std::bad_cast.
const HeartsMatch& AsHearts(const Match& match) { return dynamic_cast<const HeartsMatch&>(match); }

Action ChooseAction(const HeartsMatch& match) {
    if (!match.trump && !match.BiddingOver()) return SelectDees({match.turn, GetDees(match.turn, match.cards)});
    return Play(GetMove(match.cards, match.middles, match.turn, match.heartsBroken));
}

}  // namespace

const SettingTable& HeartsRules::matchSettingNames(int) const {
    // Static, because the caller gets a reference that has to outlive the call.
    static const SettingTable table = settings.Table();
    return table;
}

MatchPtr HeartsRules::CreateMatch(const Value& node) const { return std::make_shared<HeartsMatch>(node); }

Action HeartsRules::StartRound(const Match&, Random& random) const { return DealHand(random); }

bool HeartsRules::IsLegal(const Match& match, const Action& action) const {
    const HeartsMatch& hearts = AsHearts(match);
    if (action.IsText() || hearts.RoundOver()) return false;

    const Cards& hand = hearts.cards[hearts.turn];
    if (!hearts.BiddingOver()) {
        const Dees dees = DecompressDees(TrickPayloadOf(action)).cards;
        // Decoding accepts any bits, so the pass is encoded again for the seat on turn and
        // compared. A pass in another seat's name, or with stray bits, comes out different and is
        // refused.
        return action == SelectDees({hearts.turn, dees}) && CanPass(hand, dees);
    }
    const Card card = CardInBits(TrickPayloadOf(action));
    // The same round trip refuses an action that is not a plain play of this card.
    return action == Play(card) && Holds(hand, card) && CanPlay(hearts, card);
}

Turn HeartsRules::RobotTurn(const Match& match, const RobotRequest& request, Random&) const {
    Turn turn(match);
    turn.Apply(ChooseAction(AsHearts(match)));
    // Names the seat that was on turn before the action, as the turn may have moved on since.
    if (request.penalty) turn.inactive = match.turn;
    TAVLO_DEBUG() << "[ROBOT] turn=" << match.turn.Index() << " penalty=" << request.penalty
                  << " action=" << turn.after->ActionName() << " update=" << turn.after->UpdateText();
    return turn;
}

// Seats that share the highest total all count as winners here; HeartsMatch::Over keeps a match
// going until one seat leads.
bool HeartsRules::HasWon(Seat seat, const Match& match) const {
    const int total = match.scores.at(seat.Index());
    const int highest = std::ranges::max(match.scores);
    TAVLO_DEBUG() << "[WON] " << seat.Index() << " (" << Join(",", match.scores) << ") " << total << ' ' << highest
                  << ' ' << (total == highest);
    return total == highest;
}

bool HeartsRules::IsSaimah(const Match& match) const {
    const HeartsMatch& hearts = AsHearts(match);
    if (hearts.maxScore == TrickMatch::quickHandScore) return false;

    const Seat winner(static_cast<int>(std::ranges::max_element(hearts.scores) - hearts.scores.begin()));
    // After six rounds the winner needs six heartless ones; a single point taken in one of them
    // spoils it.
    return hearts.heartlessRounds[winner] == std::ssize(hearts.rounds[winner]);
}

// The winner's lead over the last seat is the stake for everybody.
int HeartsRules::GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const {
    const auto [lowest, highest] = std::ranges::minmax(match.scores);
    const float multiplier = GetResultMultiplier(HasWon(seat, match), stars);
    // A lead of 75 at a multiplier of 0.5 gives 37.5, rounded up to 38. At -0.5 it gives -37,
    // since ceil rounds towards the greater number.
    return static_cast<int>(std::ceil(static_cast<float>(highest - lowest) * multiplier));
}

}  // namespace tavlo::hearts
