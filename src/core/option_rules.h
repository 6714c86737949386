#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace tavlo {

class Prefs;

// How a title's options depend on one another, told in terms of the preferences alone. Controls redraw themselves
// from these answers whenever a preference changes. A game that overrides one also asks the base.
class OptionRules {
public:
    virtual ~OptionRules() = default;

    // Stores what follows from a setting that was just stored, or whose panel was just prepared. `changed` is true
    // only when the player picked a value on a selector.
    virtual void OnSettingChanged(Prefs& prefs, const QString& setting, bool changed) const;
    virtual bool IsOptionLocked(const Prefs& prefs, const QString& setting) const;
    // The caption of a slider that stands at `value`.
    virtual QString SetSliderText(const Prefs& prefs, const QString& slider, int value) const;
    // The least and the most that a slider offers with the other settings as stored; none where the control's own
    // bounds stand.
    virtual std::optional<std::pair<int, int>> SliderRange(const Prefs& prefs, const QString& slider) const;
};

}  // namespace tavlo
