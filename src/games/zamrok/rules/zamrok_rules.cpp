/*
 * Connects the shared game interface to this game: it packs settings, creates matches, deals,
 * hands over robot turns, and decides who won and what the win is worth. Methods that receive a
 * Match convert it with AsZamrok, which throws for a match of another game. The state itself stays
 * in ZamrokMatch, and the lowest total wins.
 */
#include "games/zamrok/rules/zamrok_rules.h"

#include "core/ranks.h"
#include "core/shuffle.h"
#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/robot_turn.h"
#include "games/zamrok/rules/scoring.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "platform/base/value.h"

namespace tavlo::zamrok {
namespace {

Difficulty DifficultyOf(const RobotRequest& request) {
    // The override is a Difficulty value as it stands, while diff counts from easy: 1 means easy
    // in the first and medium in the second.
    if (request.diffOverride != -1) return static_cast<Difficulty>(request.diffOverride);
    return request.diff == 0 ? Difficulty::easy : request.diff == 1 ? Difficulty::medium : Difficulty::hard;
}

}  // namespace

Action DealHand(const ZamrokMatch& match, Random& random) {
    Cards set;
    for (int id = 0; id < cardsPerDeck; ++id) set.emplace_back(id);
    set.insert(set.end(), match.jokerCount, CardId::FreeJoker());

    Cards cards;
    // Each set, jokers included, is shuffled by itself, so with two sets the whole first one lies
    // above the second. ApplyDeal keeps the first DealSize cards.
    for (int i = 0; i < match.decks; ++i) {
        const Cards shuffled = ShuffleArray(set, random);
        cards.insert(cards.end(), shuffled.begin(), shuffled.end());
    }
    return Deal(cards);
}

int ZamrokRules::gameModeCount() const { return scoringSystemCount; }

const SettingTable& ZamrokRules::matchSettingNames(int mode) const {
    return MatchSettingTable(static_cast<ScoringSystem>(mode));
}

Value ZamrokRules::PackMatchSettings(int mode, const SettingSource& valueOf) const {
    const SettingTable& table = matchSettingNames(mode);
    return PackSettings(table, [&](const PackedSetting& setting) {
        const int value = valueOf(setting);
        // A choice below what the player count needs is raised here: if two sets are needed, a
        // chosen 1 is packed as 2.
        return setting.name == table[item::cardSets].name ? std::max(value, OfferedRange(setting, valueOf).first)
                                                          : value;
    });
}

// One card set cannot deal four hands.
std::pair<int, int> ZamrokRules::OfferedRange(const PackedSetting& setting, const SettingSource& chosen) const {
    auto range = GameRules::OfferedRange(setting, chosen);
    const SettingTable& table = matchSettingNames(0);
    if (setting.name == table[item::cardSets].name) {
        // The lower bound depends on another setting, so chosen must be able to answer for the
        // player count too.
        const auto players = static_cast<PlayerCount>(chosen(table[item::playerCount]));
        range.first = std::max(range.first, MinCardSets(players));
    }
    return range;
}

Value ZamrokRules::FourSeatSettings() const {
    const QString& playerCount = matchSettingNames(0)[item::playerCount].name;
    return PackMatchSettings(0, [&](const PackedSetting& setting) {
        return setting.name == playerCount ? static_cast<int>(PlayerCount::teams) : setting.defaultValue;
    });
}

MatchPtr ZamrokRules::CreateMatch(const Value& node) const { return std::make_shared<ZamrokMatch>(node); }

Action ZamrokRules::StartRound(const Match& match, Random& random) const { return DealHand(AsZamrok(match), random); }

bool ZamrokRules::IsLegal(const Match& match, const Action& action) const { return CanPlay(AsZamrok(match), action); }

Turn ZamrokRules::RobotTurn(const Match& match, const RobotRequest& request, Random& random) const {
    if (request.penalty) return PenaltyRobot(AsZamrok(match), random);
    return PlayRobotTurn(AsZamrok(match), DifficultyOf(request), random);
}

Seat ZamrokRules::GetRealTurn(const Match& match) const {
    const Event action = AsZamrok(match).action;
    // These two events have already moved the turn on, so the seat that acted is the previous one.
    return action == Event::discard || action == Event::redealVote ? match.PrevTurn() : match.turn;
}

bool ZamrokRules::HasWon(Seat seat, const Match& match) const {
    const ZamrokMatch& state = AsZamrok(match);
    // The next seat belongs to the other team. Equal team totals leave no winner, whereas single
    // seats that share the lowest total all win.
    if (state.Teams()) return state.TeamTotal(seat) < state.TeamTotal(seat.Next());
    return state.scores.at(seat.Index()) == state.LowestTotal();
}

bool ZamrokRules::IsSaimah(const Match& match) const { return AsZamrok(match).LowestTotal() <= 0; }

int ZamrokRules::GetReceivedPoints(Seat seat, qint64 stars, const Match& match) const {
    if (!HasWon(seat, match)) return 0;
    // WinnerPoints has already rounded up, but this product is cut: 43 points at a multiplier of
    // 1.5 make 64.5, which becomes 64.
    return static_cast<int>(static_cast<float>(WinnerPoints(AsZamrok(match), seat)) * GetRankMultiplier(stars));
}

}  // namespace tavlo::zamrok
