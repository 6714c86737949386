/*
 * Connects the whist match to the interface that all games share: it creates matches, deals,
 * checks actions, plays for robots and absent humans, and works out winner and points. The match
 * itself holds the state, and these methods keep none of their own between calls apart from one
 * constant table. The results rest on the per-hand scores in `rounds` and the totals in `scores`.
 */
#include "games/whist/rules/whist_rules.h"

#include <cmath>

#include "core/ranks.h"
#include "games/whist/rules/deal.h"
#include "games/whist/rules/legality.h"
#include "games/whist/rules/robot/robot_turn.h"
#include "games/whist/rules/whist_match.h"

namespace tavlo::whist {

namespace {

constexpr int seekMargin = 50;

// Throws std::bad_cast if the match belongs to another game.
const WhistMatch& AsWhist(const Match& match) { return dynamic_cast<const WhistMatch&>(match); }

// A hand's score equals seekTricks only when that team took that many tricks, and defenders who
// beat a contract can reach it too.
bool MadeSeek(int team, const Match& match) { return std::ranges::count(match.rounds[team], seekTricks) > 0; }

int WinningTeam(const Match& match) {
    if (MadeSeek(1, match)) return 1;
    return MadeSeek(0, match) || match.scores[0] > match.scores[1] ? 0 : 1;
}

}  // namespace

const SettingTable& WhistRules::matchSettingNames(int) const {
    // Static because the caller gets a reference, which must outlive this call.
    static const SettingTable table = settings.Table();
    return table;
}

MatchPtr WhistRules::CreateMatch(const Value& node) const { return std::make_shared<WhistMatch>(node); }

Action WhistRules::StartRound(const Match&, Random& random) const { return DealHand(random); }

bool WhistRules::IsLegal(const Match& match, const Action& action) const {
    const WhistMatch& whist = AsWhist(match);
    if (action.IsText() || whist.RoundOver()) return false;

    if (!whist.BiddingOver()) {
        const int call = CallInBits(TrickPayloadOf(action));
        // Encoding the decoded call again and comparing rejects a card played during the bidding
        // and a payload with stray bits. The check for cards below works the same way.
        return action == Bid(call) && call <= HighestStoredCall(whist.bids) && CanBid(whist, call);
    }
    const Card card = CardInBits(TrickPayloadOf(action));
    return action == Play(card) && Holds(whist.cards[whist.turn], card) && CanPlay(whist, card);
}

Turn WhistRules::RobotTurn(const Match& match, const RobotRequest& request, Random&) const {
    Turn turn(match);
    turn.Apply(ChooseAction(AsWhist(match), request.penalty));
    // `match` is const and untouched by Apply, so its turn is still the seat whose time ran out.
    if (request.penalty) turn.inactive = match.turn;
    return turn;
}

bool WhistRules::HasWon(Seat seat, const Match& match) const { return seat.Team() == WinningTeam(match); }

bool WhistRules::IsSaimah(const Match& match) const { return MadeSeek(0, match) || MadeSeek(1, match); }

int WhistRules::GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const {
    const int margin = IsSaimah(match) ? seekMargin : std::abs(match.scores[0] - match.scores[1]);
    // std::ceil rounds towards the larger number: 3.5 becomes 4, and -3.5 becomes -3.
    return static_cast<int>(std::ceil(static_cast<float>(margin) * GetResultMultiplier(HasWon(seat, match), stars)));
}

}  // namespace tavlo::whist
