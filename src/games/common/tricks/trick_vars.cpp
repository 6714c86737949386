/*
 * Supplies the match listing, the first preferences and the slider labels that two card games have
 * in common. The game passes in its own limits, which turn a position of the score slider into
 * points. Sliders without a case here are left to S.
 */
#include "games/common/tricks/trick_vars.h"

#include "core/game_rules.h"
#include "core/tricks/trick_match.h"
#include "core/tricks/trick_settings.h"
#include "platform/base/prefs.h"

namespace tavlo {

TrickVars::TrickVars(Project project, const GameRules& rules, const TrickSettings& limits, const Settings& settings)
    : S(project, rules, settings), limits(limits) {}

MatchListing TrickVars::SetupMatchListing(const Match& match) const {
    // A match of another kind makes this cast throw std::bad_cast.
    const auto& tricks = dynamic_cast<const TrickMatch&>(match);
    return MatchListing::ScoreAndHands(tricks.maxScore, tricks.handLimit);
}

void TrickVars::SetPrefs(Prefs& prefs) const {
    // The values go in only while this mark is 0; otherwise the player's own choices stay.
    if (prefs.GetInt("10.0.0") == 0) {
        prefs.SetInt("hand_limit", unlimitedHands);
        // This is a position of the slider, not a score; ScoreLimit turns it into points.
        prefs.SetInt("score_limit", 3);
        prefs.SetInt("diff", 1);
    }
    if (prefs.GetInt("10.0.2") == 0) prefs.SetInt("last_theme", 27);
}

QString TrickVars::SetSliderText(const Prefs& prefs, const QString& slider, int value) const {
    if (slider == "score_limit") return QString::number(limits.ScoreLimit(value));
    if (slider == "hand_limit" && value == unlimitedHands) return QStringLiteral("∞");
    return S::SetSliderText(prefs, slider, value);
}

}  // namespace tavlo
