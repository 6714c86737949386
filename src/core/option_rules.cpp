#include "core/option_rules.h"

#include "platform/base/prefs.h"

namespace tavlo {
namespace {

// Strangers come and go at an open table, so it cannot wait for its host to start it.
bool IsOpenToAll(const Prefs& prefs) {
    constexpr int openToAll = 2;
    return prefs.GetInt("seatingPermissions") == openToAll;
}

}  // namespace

void OptionRules::OnSettingChanged(Prefs& prefs, const QString& setting, bool) const {
    if (setting == "seatingPermissions" && IsOpenToAll(prefs)) prefs.SetInt("auto_start", 1);
}

bool OptionRules::IsOptionLocked(const Prefs& prefs, const QString& setting) const {
    return setting == "auto_start" && IsOpenToAll(prefs);
}

QString OptionRules::SetSliderText(const Prefs&, const QString&, int value) const { return QString::number(value); }

std::optional<std::pair<int, int>> OptionRules::SliderRange(const Prefs&, const QString&) const { return {}; }

}  // namespace tavlo
