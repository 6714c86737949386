/*
 * Holds Zamrok's side of the preferences: first values, how one setting drives others, which
 * options are locked and what sliders show. OnSettingChanged writes the values that a scoring
 * system dictates, and IsOptionLocked then keeps the player from altering them, so the two must
 * agree. All state lives in the Prefs passed in.
 */
#include "games/zamrok/zamrok_vars.h"

#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "platform/base/prefs.h"

namespace tavlo::zamrok {
namespace {

constexpr std::pair<const char*, int> firstSettings[] = {
    {"scoringSystem", 0}, {"min_meld", 51}, {"jokers", 2},     {"card_sets", 2},
    {"elimination", 0},   {"penalties", 0}, {"fixed_meld", 0}, {"playerCount", 2},
};

ScoringSystem StoredSystem(const Prefs& prefs) {
    // A stored number outside the enum is pulled to the nearest system, so -3 reads as 0. The
    // result also picks a settings table.
    return static_cast<ScoringSystem>(std::clamp(prefs.GetInt("scoringSystem"), 0, scoringSystemCount - 1));
}

}  // namespace

MatchListing ZamrokVars::SetupMatchListing(const Match& match) const {
    const ZamrokMatch& zamrok = AsZamrok(match);
    return {.score = zamrok.elimination, .mode = static_cast<int>(zamrok.gameMode)};
}

void ZamrokVars::SetPrefs(Prefs& prefs) const {
    // A missing key reads as 0, so these values then replace whatever is stored under the same
    // names.
    if (prefs.GetInt("10.0.0") == 0)
        for (const auto& [setting, value] : firstSettings) prefs.SetInt(setting, value);
    if (prefs.GetInt("10.0.2") == 0) prefs.SetInt("last_theme", redFlames);
}

int ZamrokVars::GetPlayerCount(const Prefs& prefs) const { return prefs.GetInt("playerCount"); }

std::vector<Achievement> ZamrokVars::GetAchievements() const { return Achievements(); }

std::vector<Mart> ZamrokVars::GetMarketPlaceItems(MartCategory category) const { return Market(category); }

void ZamrokVars::OnSettingChanged(Prefs& prefs, const QString& setting, bool changed) const {
    S::OnSettingChanged(prefs, setting, changed);
    // The seats may need more card sets than the player chose for fewer; he keeps what the table will get.
    if (setting == "playerCount") {
        const QString& cardSets = MatchSettingTable(ScoringSystem::countCards)[item::cardSets].name;
        // Raises only: with a range that starts at 3, a stored 2 becomes 3 and a stored 4 stays.
        if (const auto range = SliderRange(prefs, cardSets); range && prefs.GetInt(cardSets) < range->first)
            prefs.SetInt(cardSets, range->first);
    }
    if (setting != "scoringSystem") return;

    const ScoringSystem system = StoredSystem(prefs);
    // Without a real change the player's own minimum is kept.
    if (changed) prefs.SetInt("min_meld", MatchSettingTable(system)[item::minMeld].defaultValue);
    // Stores 1 for fifties and 0 for other systems; under countCards the player's choice stands.
    if (system != ScoringSystem::countCards) prefs.SetInt("fixed_meld", system == ScoringSystem::fifties);
    if (system == ScoringSystem::fifties) prefs.SetInt("penalties", 0);
}

bool ZamrokVars::IsOptionLocked(const Prefs& prefs, const QString& setting) const {
    if (setting == "fixed_meld") return StoredSystem(prefs) != ScoringSystem::countCards;
    if (setting == "min_meld" || setting == "penalties") return StoredSystem(prefs) == ScoringSystem::fifties;
    return S::IsOptionLocked(prefs, setting);
}

QString ZamrokVars::SetSliderText(const Prefs& prefs, const QString& slider, int value) const {
    if (slider == "min_meld" && StoredSystem(prefs) == ScoringSystem::fifties) return QStringLiteral("∞");
    // The stored value is a slider position; the number shown also depends on system and seats.
    if (slider == "elimination")
        return QString::number(GetElim(StoredSystem(prefs), value, static_cast<PlayerCount>(GetPlayerCount(prefs))));
    return S::SetSliderText(prefs, slider, value);
}

}  // namespace tavlo::zamrok
