#pragma once

#include <QString>

namespace tavlo {

class MenuHost;

// The menu, for as long as its scene is loaded.
class LoadedMenu {
public:
    explicit operator bool() const { return host != nullptr; }
    MenuHost* operator->() const { return host; }

private:
    friend class MenuHost;

    MenuHost* host = nullptr;
};

// What the account services ask of the menu. What they have to tell it, they signal.
class MenuHost {
public:
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    // The name of the panel on top: "Main", "Friends".
    virtual QString TopPanel() const = 0;
    // The player must finish with the panel on top before another may open.
    virtual bool NavigationDisabled() const = 0;

protected:
    explicit MenuHost(LoadedMenu& loaded) : loaded(loaded) { loaded.host = this; }
    ~MenuHost() { loaded.host = nullptr; }

private:
    LoadedMenu& loaded;
};

}  // namespace tavlo
