#pragma once

#include "screens/menu/shell/menu_context.h"
#include "screens/menu/shell/menu_entries.h"
#include "screens/menu/shell/menu_navigation.h"
#include "screens/menu/shell/menu_theme.h"
#include "screens/shared/dialogs/dialogs.h"
#include "ui/navigation/navigator.h"

namespace tavlo {

// What every page of the menu shares, for one load of the scene.
struct MenuShell {
    MenuShell(const MenuContext& context, const Node& root);

    const MenuContext context;
    MenuTheme theme;
    // The parent of every panel.
    const Node canvas;
    Navigator navigator{context.clock, canvas, "Main"};
    Dialogs dialogs{context.templates, navigator, canvas, context.account};
    MenuNavigation navigation{context, navigator, dialogs};
    MenuEntries entries{context.prefs, navigation};
};

}  // namespace tavlo
