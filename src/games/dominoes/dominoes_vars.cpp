/*
 * Answers the questions that the shared code asks about dominoes: how a match is listed, which
 * preferences a player starts with, what the sliders say and what can be earned or bought.
 * Achievements and market items come straight from the catalogue. Sliders without a case here are
 * left to S.
 */
#include "games/dominoes/dominoes_vars.h"

#include "games/dominoes/dominoes_catalogue.h"
#include "games/dominoes/rules/dominoes_match.h"
#include "platform/base/prefs.h"

namespace tavlo::dominoes {
namespace {

// "score_limit" lies above its maximum on purpose: packing caps it, so a first match is played to 101.
constexpr std::pair<const char*, int> firstSettings[] = {
    {"hand_limit", unlimitedHands}, {"score_limit", 3}, {"diff", 1}};
constexpr int redFlames = 27;

}  // namespace

MatchListing DominoesVars::SetupMatchListing(const Match& match) const {
    // A match of another kind makes this cast throw std::bad_cast.
    const auto& dominoes = dynamic_cast<const DominoesMatch&>(match);
    return MatchListing::ScoreAndHands(dominoes.maxScore, dominoes.handLimit);
}

void DominoesVars::SetPrefs(Prefs& prefs) const {
    // A mark other than 0 means that the first settings must no longer overwrite the player's own.
    if (prefs.GetInt("10.0.0") == 0)
        for (const auto& [setting, value] : firstSettings) prefs.SetInt(setting, value);
    // Has a mark of its own, so the theme can still be set for a player whose first settings are
    // already in.
    if (prefs.GetInt("10.0.2") == 0) prefs.SetInt("last_theme", redFlames);
}

int DominoesVars::GetPlayerCount(const Prefs& prefs) const { return prefs.GetInt("playerCount"); }

std::vector<Achievement> DominoesVars::GetAchievements() const { return Achievements(); }

std::vector<Mart> DominoesVars::GetMarketPlaceItems(MartCategory category) const { return Market(category); }

QString DominoesVars::SetSliderText(const Prefs& prefs, const QString& slider, int value) const {
    // The sliders for scores hold positions, so the label shows the converted points instead of
    // the raw value.
    if (slider == "score_limit") return QString::number(MaxScoreOf(value));
    if (slider == "blank_score") return QString::number(BlankScoreOf(value));
    if (slider == "hand_limit" && value == unlimitedHands) return QStringLiteral("∞");
    return S::SetSliderText(prefs, slider, value);
}

}  // namespace tavlo::dominoes
