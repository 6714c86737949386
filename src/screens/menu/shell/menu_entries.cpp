/*
 * Keeps one ordered list of menu buttons and copies the visible ones into four row models, one for
 * each place. Add and Change edit the list and then publish it again, so the models don't drift
 * from it. Opening a panel by any route that emits Opened clears its new marker and stores that in
 * the preferences.
 */
#include "screens/menu/shell/menu_entries.h"

#include "platform/base/prefs.h"
#include "screens/menu/shell/menu_navigation.h"

namespace tavlo {
namespace {

QString ViewedKey(const QString& panelName) { return "new_9.0.0_viewed_" + panelName.toLower(); }

}  // namespace

MenuEntries::MenuEntries(Prefs& prefs, MenuNavigation& navigation) : prefs(prefs), navigation(navigation) {
    connect(&navigation, &MenuNavigation::Opened, this, &MenuEntries::MarkViewed);
}

void MenuEntries::Add(MenuEntry entry) {
    if (prefs.GetInt(ViewedKey(entry.name)) != 0) entry.isNew = false;
    // Upper bound puts an entry after those of equal order, so ties keep the sequence in which
    // they were added.
    const auto later = std::ranges::upper_bound(entries, entry.order, {}, &MenuEntry::order);
    entries.insert(later, std::move(entry));
    Publish();
}

void MenuEntries::Change(const QString& name, const std::function<void(MenuEntry&)>& change) {
    const auto entry = std::ranges::find(entries, name, &MenuEntry::name);
    if (entry == entries.end()) return;
    change(*entry);
    Publish();
}

void MenuEntries::Activate(const QString& name) {
    const auto entry = std::ranges::find(entries, name, &MenuEntry::name);
    if (entry == entries.end()) return;
    // The action is a copy, so it stays valid while it runs even if it adds an entry and the
    // vector reallocates.
    if (const auto action = entry->action)
        action();
    else
        navigation.NavigateTo(name);
}

void MenuEntries::MarkViewed(const QString& panelName) {
    prefs.SetInt(ViewedKey(panelName), 1);
    // A panel without a button is fine here, since Change ignores unknown names.
    Change(panelName, [](MenuEntry& entry) { entry.isNew = false; });
}

void MenuEntries::Publish() {
    bar.SetRows(ShownAt(MenuPlace::Bar));
    online.SetRows(ShownAt(MenuPlace::Online));
    extra.SetRows(ShownAt(MenuPlace::Extra));
    links.SetRows(ShownAt(MenuPlace::Links));
}

std::vector<MenuEntry> MenuEntries::ShownAt(MenuPlace place) const {
    std::vector<MenuEntry> shown;
    std::ranges::copy_if(entries, std::back_inserter(shown),
                         [place](const MenuEntry& entry) { return entry.shown && entry.place == place; });
    return shown;
}

}  // namespace tavlo
