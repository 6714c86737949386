/*
 * Answers the game-independent questions of GameRules for dominoes. Each call casts the match to
 * DominoesMatch and hands the work on: dealing to DealHand, legality and robot turns to the line
 * and turn helpers, and results to Standings. Nothing is kept between calls, so the answers rest
 * on the arguments alone.
 */
#include "games/dominoes/rules/dominoes_rules.h"

#include "core/ranks.h"
#include "games/dominoes/rules/deal.h"
#include "games/dominoes/rules/robot.h"
#include "games/dominoes/rules/scoring.h"
#include "games/dominoes/rules/turns.h"
#include "platform/base/log.h"
#include "platform/base/value.h"

#include <cmath>

namespace tavlo::dominoes {

namespace {

constexpr float starsPerPoint = 0.25f;
constexpr float shutOutBonus = 1.25f;

Standings StandingsOf(const Match& match) { return {match.scores, AsDominoes(match).HasTeams()}; }

// Applies a single draw or pass, whereas PlayTurn goes on through the forced ones that follow.
Turn DrawTurn(const Match& match) {
    Turn turn(match);
    turn.Apply(DrawTile());
    return turn;
}

}  // namespace

const SettingTable& DominoesRules::matchSettingNames(int) const { return MatchSettingNames(); }

Value DominoesRules::FourSeatSettings() const {
    return PackMatchSettings(0, [](const PackedSetting& setting) {
        // Matched by name, so it must be spelled as in MatchSettingNames; every other setting
        // keeps its default.
        return setting.name == u"playerCount" ? static_cast<int>(PlayerCode::Four) : setting.defaultValue;
    });
}

MatchPtr DominoesRules::CreateMatch(const Value& node) const { return std::make_shared<DominoesMatch>(node); }

Action DominoesRules::StartRound(const Match& match, Random& random) const {
    return DealHand(AsDominoes(match).players, random);
}

// No match exists yet, so the player count is read straight from the node, and two players are
// assumed when it has no settings.
Action DominoesRules::StartFirstRound(const Value& node, Random& random) const {
    return DealHand(node.AsMap().Contains("g") ? MatchSettings::Unpack(node.AsMap().At("g")).players : PlayerCode::Two,
                    random);
}

// Deals are text and so are turned down before KindOf is asked. Drawing is legal only when no tile
// fits, or when the opening may be passed to the partner.
bool DominoesRules::IsLegal(const Match& match, const Action& action) const {
    const DominoesMatch& state = AsDominoes(match);
    if (action.IsText() || state.RoundOver()) return false;
    switch (KindOf(action)) {
        case ActionKind::Play: return CanLay(state, DecodePlay(action));
        case ActionKind::DrawTile: return CanPassOpening(state) || !CanPlay(state.middles, state.tiles[state.turn]);
        default: return false;
    }
}

// Stricter than IsLegal: passing the opening is a choice and not forced, and CanPlay is true on an
// empty line, which keeps it out.
bool DominoesRules::IsForced(const Match& match, const Action& action) const {
    const DominoesMatch& state = AsDominoes(match);
    return !action.IsText() && !state.RoundOver() && KindOf(action) == ActionKind::DrawTile &&
           !CanPlay(state.middles, state.tiles[state.turn]);
}

Turn DominoesRules::RobotTurn(const Match& match, const RobotRequest& request, Random&) const {
    const DominoesMatch& state = AsDominoes(match);
    const std::optional<Move> move = GetMove(state.tiles[state.turn], state.middles);
    Turn turn = move ? PlayTurn(state, *move) : DrawTurn(state);
    if (move) {
        // The first action is the play itself, so the rest are the draws and passes that it
        // forced.
        TAVLO_LOG("robotAutopass") << "total passes are: " << turn.actions.size() - 1;
    } else {
        TAVLO_LOG("myRobot") << "Drawing Tile";
    }
    if (request.penalty) turn.inactive = state.turn;
    return turn;
}

// A draw leaves the turn with the seat that drew. A play or a pass has moved it on, so PrevTurn
// steps back to the seat that acted.
Seat DominoesRules::GetRealTurn(const Match& match) const {
    return AsDominoes(match).action == Event::DrawTile ? match.turn : match.PrevTurn();
}

bool DominoesRules::HasWon(Seat seat, const Match& match) const {
    const Standings standings = StandingsOf(match);
    // Single players share a tie at the top; a team must lead.
    if (AsDominoes(match).HasTeams() && standings.TiedAtTheTop()) return false;
    return standings.Of(seat) == standings.Best();
}

// With teams, 0 to 0 counts too; single players need exactly one side with points.
bool DominoesRules::IsSaimah(const Match& match) const {
    const int scorers = StandingsOf(match).SidesWithPoints();
    return AsDominoes(match).HasTeams() ? scorers < 2 : scorers == 1;
}

// A winner is paid for its own total, a loser for its distance from the best. With a multiplier of
// 1, a win with 51 points gives 51 * 0.25 = 12.75, rounded up to 13; if the others have none, the
// bonus makes it 15.94, so 16.
int DominoesRules::GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const {
    const Standings standings = StandingsOf(match);
    const bool won = HasWon(seat, match);
    const auto points = static_cast<float>(won ? standings.Of(seat) : standings.Best() - standings.Of(seat));
    const float bonus = IsSaimah(match) ? shutOutBonus : 1.0f;
    return static_cast<int>(std::ceil(bonus * points * starsPerPoint * GetResultMultiplier(won, stars)));
}

}  // namespace tavlo::dominoes
