#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>

#include "platform/engine/node.h"
#include "screens/menu/shell/menu_navigation.h"

namespace tavlo {

struct MenuShell;

// The presenter of a panel of the menu, or of a few that belong together. A panel is made when it is first opened,
// from a QML file of this module that has `required property <the presenter's type> page`.
class MenuPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::MenuNavigation* navigation READ Navigation CONSTANT)

public:
    // For a presenter without a panel of its own.
    explicit MenuPage(MenuShell& shell);
    MenuPage(MenuShell& shell, const QString& panelName, const QString& file);

    // Makes the panel if this is its first use.
    Node Panel(const QString& panelName);

    // Every page exists by now, and the preferences have their defaults.
    virtual void Start() {}
    // Asked before one of its panels is opened. A page that refuses tells the player why.
    virtual bool Admit() { return true; }
    // One of its panels has come to the top: newly opened, or uncovered by going back.
    virtual void OnOpened() {}
    virtual void OnUncovered() {}
    // One of its panels has left the top, in either direction.
    virtual void OnLeft(const QString& /*newTop*/) {}
    // True when the page has used the back action itself, say to close a list.
    virtual bool OnBack() { return false; }

protected:
    void AddPanel(const QString& panelName, const QString& file);
    // Draws part of this presenter inside an item of another panel.
    Node Embed(const QString& file, const Node& parent);
    // Puts the title's own template of a kind, such as "Settings/", into an item. A title may have none.
    Node EmbedTitleTemplate(const QString& kind, const Node& parent);

    MenuShell& shell;
    const MenuContext& context;

private:
    MenuNavigation* Navigation() const;

    QHash<QString, QString> files;
};

}  // namespace tavlo
