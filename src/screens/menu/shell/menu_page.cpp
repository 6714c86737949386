/*
 * Gives a menu page its lazily made panels and its ties to the shell. Construction enrols the page
 * with the navigation, and AddPanel records both the QML file and the owner, so that a later Panel
 * call can build it.
 */
#include "screens/menu/shell/menu_page.h"

#include "core/s.h"
#include "platform/engine/templates.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

MenuPage::MenuPage(MenuShell& shell) : shell(shell), context(shell.context) { shell.navigation.AddPage(*this); }

MenuPage::MenuPage(MenuShell& shell, const QString& panelName, const QString& file) : MenuPage(shell) {
    AddPanel(panelName, file);
}

Node MenuPage::Panel(const QString& panelName) {
    if (const Node made = shell.canvas.Find(panelName)) return made;
    const Node panel = Embed(files.value(panelName), shell.canvas);
    // The next call finds the panel by this name; without it, each opening would build another
    // copy.
    panel.SetName(panelName);
    return panel;
}

void MenuPage::AddPanel(const QString& panelName, const QString& file) {
    files.insert(panelName, file);
    shell.navigation.AddPanel(panelName, *this);
}

Node MenuPage::Embed(const QString& file, const Node& parent) {
    return context.templates.Instantiate("Tavlo/Screens/Menu/" + file, parent, {{"page", QVariant::fromValue(this)}});
}

Node MenuPage::EmbedTitleTemplate(const QString& kind, const Node& parent) {
    // The kind brings its own slash, as in "Settings/", so the project name is simply appended.
    const QString path = kind + context.s.title.projectName();
    return context.templates.IsRegistered(path) ? context.templates.Instantiate(path, parent) : Node();
}

MenuNavigation* MenuPage::Navigation() const { return &shell.navigation; }

}  // namespace tavlo
