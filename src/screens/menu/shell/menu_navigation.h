#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>

#include <vector>

#include "accounts/menu_host.h"

namespace tavlo {

class Dialogs;
class MenuPage;
class Navigator;
struct MenuContext;

// The one way between the menu's panels: gates, sounds, what going back means, and the pages' hooks.
class MenuNavigation : public QObject, public MenuHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its navigation")

public:
    MenuNavigation(const MenuContext& context, Navigator& navigator, Dialogs& dialogs);

    // Pages enrol themselves.
    void AddPage(MenuPage& page) { pages.push_back(&page); }
    void AddPanel(const QString& panelName, MenuPage& page) { owners.insert(panelName, &page); }
    bool HasPanel(const QString& panelName) const { return owners.contains(panelName); }
    // Shows "Main", then starts the pages in the order in which they were made.
    void Start();

    Q_INVOKABLE void NavigateTo(const QString& destination);
    Q_INVOKABLE void NavigateBack();
    // The back key: it goes back, or on "Main" asks whether to quit. A dialog closes by its own buttons only.
    void BigBack();

    QString TopPanel() const override;
    // Whether the panel on top lies directly on "Main".
    bool OpenedFromMain() const;

    // Set while a registration, login or password reset is under way, so that notifications do not lead away from it.
    void SetNavigationDisabled(bool disabled) { navigationDisabled = disabled; }
    bool NavigationDisabled() const override { return navigationDisabled; }

signals:
    void Opened(const QString& panelName);

private:
    void Pop();
    void ExitGame();

    const MenuContext& context;
    Navigator& navigator;
    Dialogs& dialogs;
    std::vector<MenuPage*> pages;
    QHash<QString, MenuPage*> owners;
    bool navigationDisabled = false;
};

}  // namespace tavlo
