#pragma once

#include <QObject>

#include <optional>
#include <utility>

namespace tavlo {

class OptionRules;
class Prefs;

// One player's options: whole numbers in the preferences, under the names of their controls.
class Options : public QObject {
    Q_OBJECT

public:
    Options(Prefs& prefs, const OptionRules& rules);

    int Get(const QString& setting) const;
    bool IsLocked(const QString& setting) const;
    QString SliderText(const QString& slider, int value) const;
    std::optional<std::pair<int, int>> SliderRange(const QString& slider) const;

    // Stores the player's choice and reacts to it.
    void Choose(const QString& setting, int value, bool changed = false);
    // Applies the title's rules, then tells whoever listens.
    void OnSettingChanged(const QString& setting, bool changed);

signals:
    // For reactions above this floor: the music's volume, the menu's seat reservations, the table's display.
    void SettingChanged(const QString& setting, bool changed);
    // Any value, lock or caption may be different now.
    void Updated();

private:
    Prefs& prefs;
    const OptionRules& rules;
};

}  // namespace tavlo
