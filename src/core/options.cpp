/*
 * Carries a player's choices into the preferences and passes questions about them to the title's
 * rules. Both are held by reference, so they must outlive this object.
 */
#include "core/options.h"

#include "core/option_rules.h"
#include "platform/base/prefs.h"

namespace tavlo {

Options::Options(Prefs& prefs, const OptionRules& rules) : prefs(prefs), rules(rules) {
    connect(&prefs, &Prefs::Changed, this, &Options::Updated);
}

int Options::Get(const QString& setting) const { return prefs.GetInt(setting); }

bool Options::IsLocked(const QString& setting) const { return rules.IsOptionLocked(prefs, setting); }

QString Options::SliderText(const QString& slider, int value) const {
    return rules.SetSliderText(prefs, slider, value);
}

std::optional<std::pair<int, int>> Options::SliderRange(const QString& slider) const {
    return rules.SliderRange(prefs, slider);
}

void Options::Choose(const QString& setting, int value, bool changed) {
    // The rules look at stored values, so the new one goes in before they run.
    prefs.SetInt(setting, value);
    OnSettingChanged(setting, changed);
}

void Options::OnSettingChanged(const QString& setting, bool changed) {
    // Listeners come second, to find the preferences already adjusted.
    rules.OnSettingChanged(prefs, setting, changed);
    emit SettingChanged(setting, changed);
}

}  // namespace tavlo
